#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

class Rigidbody;

// A collision volume on an object: solid (it stops bodies and reports contacts)
// or a trigger (it lets things through and reports them entering and leaving).
// It follows its object's world placement, scale included, so moving the object
// moves the volume; both flags may change at any time and count from the next
// physics step. The shapes derive from this.
class Collider : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool e) { enabled_ = e; }
    bool isTrigger() const { return is_trigger_; }
    void SetTrigger(bool t) { is_trigger_ = t; }
    // A tap target a finger need not hit dead on: a press that misses every
    // volume still lands on the nearest generous one within a fingertip.
    bool generousTap() const { return generous_tap_; }
    void SetGenerousTap(bool g) { generous_tap_ = g; }

    Vec3 center{0.0f};     // in the object's local space, before its scale
    float friction = 0.6f; // sliding resistance; a pair uses the mean of its two

    // Takes part in physics now: enabled, on an active object, not being destroyed.
    bool IsLive() const;
    // The body that moves this volume: on its own object or the nearest parent.
    Rigidbody* attachedRigidbody() const;

    // The volume where its object stands now.
    virtual WorldShape ComputeWorldShape() const = 0;
    Aabb bounds() const { return ComputeWorldShape().Bounds(); }
    // A ray against this volume alone; one that starts inside misses it.
    std::optional<RaycastHit>
    Raycast(const math::Ray& ray,
            float max_distance = std::numeric_limits<float>::infinity()) const;

    uint32_t id() const { return id_; } // unique for the world's lifetime, in creation order

protected:
    Collider() = default;

    // The object's world placement as the shapes need it: the volume's centre,
    // the rotation, and the absolute scale.
    struct Placement {
        Vec3 center;
        Quat rotation;
        Vec3 scale;
    };
    Placement WorldPlacement() const;

private:
    friend class PhysicsWorld;
    // Small, so that a volume and its shape fit in one cache line: what else
    // the physics world keeps of a volume, it keeps in lists of its own.
    bool enabled_ = true;
    bool is_trigger_ = false;
    bool generous_tap_ = false;
    uint32_t id_ = 0;
    uint32_t slot_ = 0; // position in the physics world's list
};

} // namespace engine
