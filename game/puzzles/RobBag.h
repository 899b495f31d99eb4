#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"

#include <functional>
#include <string>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
} // namespace engine

namespace game {

// The bag of the art heist, thrown from the robber's feet towards the wall
// along the finger's aim. Its flight always climbs a little (a throw aimed
// at the floor skims it flat), droops slowly, and stops at the first thing
// it strikes; from there it drops. A laser destroys it until the next reset.
class RobBag : public engine::Behaviour, public engine::SceneSingleton<RobBag> {
public:
    float throw_speed = 50.0f;
    float fall_speed = 20.0f;            // the droop's goal in flight, and the drop after a hit
    float deceleration = 0.1f;           // how fast the flight bends, per second
    engine::GameObject* model = nullptr; // hidden: the bag is destroyed
    std::string poof_fx;                 // template, optional
    std::string knock_sound;             // clip by name, optional: a throw that struck
    std::string burn_sound;              // clip by name, optional: a throw a laser took
    std::function<void()> onThrow, onHitWall, onDeath;
    engine::Vec3 start_pos{0.0f}; // where it rests, taken when it is created
    engine::Rigidbody* rigid = nullptr;
    engine::Collider* collide = nullptr;
    bool throwing = false;
    bool hit = false;
    engine::Vec3 shoot_dir{0.0f};
    float shoot_timer = 0.0f; // since the last throw or reset

    static constexpr float kReadySeconds = 0.5f; // a reset's grace before a throw counts

    // The flight an aim gives: a little wider than aimed, and climbing by
    // between nothing and one unit before it is made unit length.
    static engine::Vec3 FlightOf(const engine::Vec3& aim);
    void Throw(const engine::math::Ray& aim_ray);
    // Back to rest where it was made, still and whole.
    void ResetBag();
    bool IsDead() const;

    void OnCreate() override;
    void Update() override;
    void FixedUpdate() override;
    void OnContact(engine::GameObject& other) override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnDestroy() override;

private:
    void Poof();
    void Say(const char* key, const std::string& clip) const;
};

} // namespace game
