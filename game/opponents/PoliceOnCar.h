#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

// The officer riding a police car. He watches the hero (or a donut, which makes
// him jump at once) and jumps off as the car comes up to the hero; once off he
// only falls and lies there: he neither chases nor tackles, and is cleared away
// like a fallen officer once the hero is far from him.
class PoliceOnCar : public engine::Behaviour {
public:
    float anim_speed = 1.0f;
    std::string dust_prefab;
    engine::Weak<engine::Transform> center_bone;

    // State.
    engine::Animator* animator = nullptr;
    engine::Rigidbody* rigid = nullptr; // kinematic and weightless until the jump
    bool jumped = false;                // set once

    void Jump();
    void AfterJump();

    static constexpr float kFallDelay = 0.5f;
    static constexpr float kRemoveDistance = 50.0f;

    void Start() override;
    void Update() override;
    void OnContact(engine::GameObject& other) override;

private:
    void LookAlong(const engine::Vec3& direction);
    void Level();
};

} // namespace game
