/*
 * Sets a body's velocity, mass and kinematic flag, and turns pushes into either an instant
 * velocity change or acceleration gathered for later.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

#include <cassert>

namespace engine {

void Rigidbody::SetVelocity(const Vec3& v) {
    if (!is_kinematic_) {
        velocity_ = v;
    }
}

void Rigidbody::SetKinematic(bool k) {
    is_kinematic_ = k;
    if (world_) {
        // Updates the world's copy under this body's slot, so the two flags agree.
        world_->body_kinematic_[slot_] = k;
    }
    if (k) {
        velocity_ = Vec3(0.0f);
        acceleration_ = Vec3(0.0f);
    }
}

void Rigidbody::SetMass(float m) {
    assert(m > 0.0f && "Rigidbody::SetMass: a mass must be positive");
    // With asserts compiled out, SetMass(0) stores 1e-6, which keeps AddForce's divisions by mass
    // finite.
    mass_ = m > 1e-6f ? m : 1e-6f;
}

void Rigidbody::AddForce(const Vec3& v, ForceMode mode) {
    if (is_kinematic_) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        acceleration_ += v / mass_;
        break;
    case ForceMode::Acceleration:
        acceleration_ += v;
        break;
    case ForceMode::Impulse:
        velocity_ += v / mass_;
        break;
    case ForceMode::VelocityChange:
        velocity_ += v;
        break;
    }
}

} // namespace engine
