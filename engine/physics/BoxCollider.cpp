/*
 * Turns local full side lengths into world half extents: a side of -2 at scale 3 gives 3.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

WorldShape BoxCollider::ComputeWorldShape() const {
    const Placement p = WorldPlacement();
    WorldShape s;
    s.type = WorldShape::Type::Box;
    s.center = p.center;
    s.rotation = p.rotation;
    s.half = glm::abs(size) * p.scale * 0.5f;
    return s;
}

} // namespace engine
