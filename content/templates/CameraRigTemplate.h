#pragma once

#include "engine/math/MathUtil.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

// The run camera rig: the gameplay camera with its look, the speed streaks
// shown during play, and an intro shot that swoops down from high over the
// course to the gameplay framing. Placed at `kHeroOffset` from the hero's
// start, it looks back at him from ahead, with the chase behind him in view.
class CameraRigTemplate {
public:
    static constexpr const char* kName = "CameraRig";
    // The authored framing every level angle starts from.
    static constexpr engine::Vec3 kHeroOffset{0.0f, 3.2f, -6.5f};
    static constexpr float kPitch = 14.0f; // degrees down toward the hero

    static void Register(engine::World& world);
    static engine::GameObject* Build(engine::World& world);
    // Instantiates the rig at its authored place beside a hero start.
    static engine::GameObject* PlaceFor(engine::World& world, const engine::Vec3& hero_start);
};

} // namespace content
