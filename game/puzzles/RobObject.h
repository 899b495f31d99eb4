#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"

#include <functional>

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace game {

// The valuable of the art heist: it slides to and fro along the wall until a
// thrown bag knocks anything, wobbles for a second, then falls pressed to the
// wall. Landing on the bag steals it; landing on anything else is reported so
// the puzzle can put it back.
class RobObject : public engine::Behaviour, public engine::SceneSingleton<RobObject> {
public:
    float move_speed = 2.0f;
    float move_radius = 5.0f; // half-width of the slide around x = 0
    float fallspeed = 10.0f;
    std::function<void()> onTouchBag, onTouchFloor;
    engine::Rigidbody* rigid = nullptr;
    engine::Collider* collide = nullptr;
    engine::Vec3 start_pos{0.0f};
    engine::Vec3 start_scale{1.0f};
    engine::Quat start_rot{1.0f, 0.0f, 0.0f, 0.0f};
    bool shaking = false;
    bool fallin = false;
    bool stolen = false;
    float move_side = 1.0f;
    float state_timer = 0.0f;

    // Back on the wall, held still, where it was made.
    void ResetObject();
    void Shake();
    bool IsStolen() const { return stolen; }

    void OnCreate() override;
    void Update() override;
    void FixedUpdate() override;
    void OnContact(engine::GameObject& other) override;
    void OnDestroy() override;
};

} // namespace game
