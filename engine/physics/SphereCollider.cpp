#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

WorldShape SphereCollider::ComputeWorldShape() const {
    const Placement p = WorldPlacement();
    WorldShape s;
    s.type = WorldShape::Type::Sphere;
    s.center = p.center;
    s.radius = radius * std::max(p.scale.x, std::max(p.scale.y, p.scale.z));
    return s;
}

} // namespace engine
