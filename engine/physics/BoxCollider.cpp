#include "engine/physics/BoxCollider.h"

namespace engine {

WorldShape BoxCollider::ComputeWorldShape() const {
    const Placement p = WorldPlacement();
    WorldShape s;
    s.type = WorldShape::Type::Box;
    s.center = p.center;
    s.basis = glm::mat3_cast(p.rotation);
    s.half_extents = glm::abs(size) * p.scale * 0.5f;
    return s;
}

} // namespace engine
