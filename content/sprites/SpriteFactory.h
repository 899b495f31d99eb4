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
};

} // namespace content
