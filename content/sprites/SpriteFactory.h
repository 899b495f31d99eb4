#pragma once

#include <string>
#include <vector>

namespace content {

// Registers every sprite the interface names in the engine's sprite library,
// each painted when first drawn: the ability icons, the Zorbel token, stars and
// cash, the button and panel backgrounds, the settings switches and the HUD's
// knob.
class SpriteFactory {
public:
    // Idempotent: names already registered are kept.
    static void RegisterAll();
    static std::vector<std::string> Names();

    // The icons the shop's items draw from their own `picture`, each under
    // its item's `icon`: registered afresh on every call (a reload brings a
    // changed picture), over a painted sprite of the same name.
    static void RegisterPictures();
    // The names RegisterPictures gives, from the design assets as loaded.
    static std::vector<std::string> PictureNames();
};

} // namespace content
