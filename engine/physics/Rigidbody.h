#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

#include <cstddef>

namespace engine {

// How a push given to a body counts: a force or an acceleration acts over the
// next physics step and is then used up; an impulse or a velocity change
// applies at once. Velocity changes and accelerations ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Makes its object a moving body. A dynamic body falls (with gravity on), moves
// by its velocity on each fixed step and is stopped by solid volumes; a
// kinematic body is moved only by its transform and pushes dynamic bodies aside.
// The collision volumes on the object and on children without a body of their
// own move with it. Bodies do not turn: rotation stays with whoever sets it.
class PhysicsWorld;

class Rigidbody : public Component {
public:
    Rigidbody() = default;

    Vec3 velocity() const { return velocity_; }
    // Ignored while kinematic: a kinematic body has no velocity of its own.
    void SetVelocity(const Vec3& v);

    bool useGravity() const { return use_gravity_; }
    void SetUseGravity(bool g) { use_gravity_ = g; }

    bool isKinematic() const { return is_kinematic_; }
    // Becoming kinematic drops the velocity and any pending push, so a body that
    // is later let go starts from rest instead of with a stale motion.
    void SetKinematic(bool k);

    float mass() const { return mass_; }
    void SetMass(float m);

    // Ignored while kinematic.
    void AddForce(const Vec3& v, ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsWorld;
    Vec3 velocity_{0.0f};
    Vec3 acceleration_{0.0f}; // gathered for the next step
    float mass_ = 1.0f;
    bool use_gravity_ = true;
    bool is_kinematic_ = false;
    size_t slot_ = 0;               // position in the physics world's list
    PhysicsWorld* world_ = nullptr; // the world that lists it, which mirrors its kinematic flag
};

} // namespace engine
