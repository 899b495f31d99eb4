/*
 * Places a ball in the world by finding its centre and scaled radius, with a shortcut for
 * unparented, uncentred ones.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape SphereCollider::ComputeWorldShape() const {
    WorldShape s;
    s.type = WorldShape::Type::Sphere;
    const Transform& t = transform();
    if (!t.parent() && center == Vec3(0.0f)) {
        // Most balls: a root object's own position; no rotation needed.
        const Vec3& k = t.localScale();
        s.center = t.localPosition();
        // Absolute values keep a mirrored scale from shrinking the ball: radius 0.5 at scale (-2,
        // 1, 1) gives 1.
        s.radius = radius * std::max(std::abs(k.x), std::max(std::abs(k.y), std::abs(k.z)));
        return s;
    }
    const Placement p = WorldPlacement();
    s.center = p.center;
    s.radius = radius * std::max(p.scale.x, std::max(p.scale.y, p.scale.z));
    return s;
}

} // namespace engine
