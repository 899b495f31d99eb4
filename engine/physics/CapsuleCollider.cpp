/*
 * Turns a capsule's local radius, height and axis into a world-space core segment and radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

WorldShape CapsuleCollider::ComputeWorldShape() const {
    const Placement p = WorldPlacement();
    const int along = static_cast<int>(direction);
    const int o1 = (along + 1) % 3;
    const int o2 = (along + 2) % 3;
    WorldShape s;
    s.type = WorldShape::Type::Capsule;
    s.center = p.center;
    s.radius = radius * std::max(p.scale[o1], p.scale[o2]);
    // Height 2 and radius 0.5 leave 0.5; at sideways scale 3, 1 - 1.5 clamps to 0.
    const float half_length = std::max(0.0f, 0.5f * height * p.scale[along] - s.radius);
    Vec3 axis(0.0f);
    axis[along] = half_length;
    s.half = p.rotation * axis;
    return s;
}

} // namespace engine
