/*
 * Tells whether a volume counts, which body carries it and where it stands. WorldPlacement reads
 * the transform chain afresh on each call. Raycast tests the shape that the derived class
 * computes.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

bool Collider::IsLive() const {
    const GameObject& o = gameObject();
    return enabled_ && o.activeInHierarchy() && !o.destroyed();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

Collider::Placement Collider::WorldPlacement() const {
    const Transform& t = transform();
    if (!t.parent()) {
        // The common cases, without building matrices.
        const Vec3 scale = glm::abs(t.localScale());
        if (center == Vec3(0.0f)) {
            return Placement{t.localPosition(), t.localRotation(), scale};
        }
        // The offset takes the signed scale, so centre x 1 at scale -2 lands at -2, while the size
        // scale is 2.
        return Placement{t.localPosition() + t.localRotation() * (center * t.localScale()),
                         t.localRotation(), scale};
    }
    // One walk up the chain for all three, each level applied as the
    // transform's own queries apply it: scale, then rotation, then offset.
    Vec3 p = t.localPosition() + t.localRotation() * (t.localScale() * center);
    Quat r = t.localRotation();
    Vec3 k = t.localScale();
    for (const Transform* level = t.parent(); level; level = level->parent()) {
        p = level->localPosition() + level->localRotation() * (level->localScale() * p);
        r = level->localRotation() * r;
        // Scales multiply axis by axis and ignore the rotations between levels: a parent's 2 and
        // an own 3 give 6, without shear.
        k = level->localScale() * k;
    }
    return Placement{p, r, glm::abs(k)};
}

std::optional<RaycastHit> Collider::Raycast(const math::Ray& ray, float max_distance) const {
    const Vec3 dir = math::SafeNormalize(ray.direction);
    if (dir == Vec3(0.0f)) {
        return std::nullopt;
    }
    // With a unit direction, distances come out in world units whatever length the caller gave.
    const math::Ray unit{ray.origin, dir};
    RaycastHit hit;
    if (!ComputeWorldShape().Raycast(unit, max_distance, hit.distance, hit.normal)) {
        return std::nullopt;
    }
    hit.collider = const_cast<Collider*>(this);
    hit.point = unit.GetPoint(hit.distance);
    return hit;
}

} // namespace engine
