#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// A barrel (or portable toilet) rolled along the ground from the hero's feet.
// It flattens every officer in its way without stopping and bursts loot boxes;
// a police car that hits it flings it off along the run, still deadly.
class Barrel : public engine::Behaviour {
public:
    float move_speed = 2.0f;
    engine::Vec3 throw_dir{0.0f, 0.0f, 1.0f}; // set by the thrower
    engine::Weak<engine::GameObject> target;  // authored; no operation sets it

    engine::Animator* animator = nullptr; // the roll
    float timer = 0.0f;
    bool bounce = false;                // flung by a car
    engine::Vec3 dir{0.0f, 0.0f, 1.0f}; // horizontal unit direction of the roll

    static constexpr float kLifeSeconds = 12.0f;
    // Flung: fast along the run and a little up, with no gravity to bring it down.
    static constexpr engine::Vec3 kFlungVelocity{0.0f, 10.0f, -90.0f};

    void Bounce();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
};

} // namespace game
