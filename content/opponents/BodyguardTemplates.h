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

    static void Register(engine::World& world);
};

} // namespace content
