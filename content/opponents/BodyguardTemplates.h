#pragma once

namespace engine {
class World;
}

namespace content {

// The bodyguards a bubble lets loose: big men in dark suits and shades (three,
// unless the group's tuning says otherwise) who run beside the hero and
// flatten officers. Each runs on the bool "Run".
class BodyguardTemplates {
public:
    static constexpr const char* kGroup = "bodyguard_group";
    static constexpr float kSpacing = 1.6f; // across the course, between two guards
    // Built broad, drawn at this scale: as tall as the hero, so that running at
    // his side a little further from the camera he reads as the escort, not
    // as the star, and leaves the road behind in view.
    static constexpr float kFigureScale = 0.85f;

    static void Register(engine::World& world);
};

} // namespace content
