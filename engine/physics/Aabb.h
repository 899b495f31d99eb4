#pragma once

#include "engine/math/MathUtil.h"

#include <algorithm>

namespace engine {

// An axis-aligned box in world space: the broad phase's and the ray cast's cheap
// first test before any exact shape test.
struct Aabb {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    static Aabb FromCenterHalf(const Vec3& center, const Vec3& half) {
        return Aabb{center - half, center + half};
    }

    // Touching faces count as overlapping, so resting contacts stay candidates.
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }

    Aabb Expanded(float margin) const { return Aabb{min - Vec3(margin), max + Vec3(margin)}; }
    Aabb Translated(const Vec3& d) const { return Aabb{min + d, max + d}; }
    Aabb Union(const Aabb& o) const { return Aabb{glm::min(min, o.min), glm::max(max, o.max)}; }
    Vec3 Center() const { return (min + max) * 0.5f; }
};

} // namespace engine
