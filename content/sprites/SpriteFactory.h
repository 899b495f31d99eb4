#pragma once

#include <string>
#include <vector>

namespace content {

// Makes every sprite the interface names and registers it in the engine's
// sprite library: the ability icons, the Zorbel token, stars and cash, the
// button and panel backgrounds, the settings switches and the HUD's knob.
class SpriteFactory {
public:
    // Idempotent: registering again replaces the sprites with identical ones.
    static void RegisterAll();
    static std::vector<std::string> Names();
};

} // namespace content
