#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// A thrown explosive (dynamite, and any other thrown template that carries
// this): it flies a ballistic arc from the hand and goes off where it comes
// down below the ground. Automatic aiming only shortens the throw when an
// officer is close, so a throw fired blind from a button never sails over him;
// it never turns the throw.
class TNT : public engine::Behaviour {
public:
    float throw_speed = 5.0f;    // time scale of the flight
    float throw_distance = 5.0f; // length given to the unit throw direction
    float gravity = 2.0f;
    float explode_range = 5.0f;               // cars get kCarReach more
    float effect_scale = 1.0f;                // the thrower's upgrade widens the fire too
    engine::Vec3 start_velocity{0.0f};        // with a target: its y and the size of its z
    std::string explosion;                    // effect template, spawned 1 above the blast
    engine::Vec3 throw_dir{0.0f, 0.5f, 1.0f}; // set by the thrower; any length
    bool auto_aim = false;                    // set by the thrower
    engine::Weak<engine::GameObject> target;  // authored; no operation sets it

    engine::Vec3 velocity{0.0f};

    static constexpr float kCarReach = 2.0f;
    // An aimed stick's time in the air: never so short that it would have to
    // be thrown downward, a little longer the farther it goes.
    static constexpr float kMinFlight = 0.55f;
    static constexpr float kFlightPerUnit = 0.02f;
    static constexpr float kMaxFlight = 1.2f;

    // Set by the thrower before the first frame: come down on `spot`, which
    // moves at `drift` (the spot under the player's finger rides along with
    // the hero). Overrides the throw direction, the target and the auto-aim.
    void AimAt(const engine::Vec3& spot, const engine::Vec3& drift);

    void Explode();

    void Start() override;
    void Update() override;

private:
    bool aimed_ = false;
    engine::Vec3 aim_spot_{0.0f};
    engine::Vec3 aim_drift_{0.0f};
};

} // namespace game
