#pragma once

#include "engine/math/MathUtil.h"

namespace engine {

class Collider;

// Where a ray met a collision volume.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f}; // the surface's outward normal at the point
    float distance = 0.0f;         // along the ray from its origin
};

} // namespace engine
