#pragma once

namespace engine {
class World;
}

namespace game {
class MadFX;
}

namespace content {

// The floating world text: a hovering object with its words, which the scene's
// MadFX moves onto its overlay canvas; and that MadFX, for the scenes that
// float texts.
class WorldTextTemplate {
public:
    static constexpr const char* kName = "world_text";

    static void Register(engine::World& world);
    // Beneath the run's interface, so the HUD stays readable over a passing text.
    static game::MadFX* PlaceMadFX(engine::World& world);
};

} // namespace content
