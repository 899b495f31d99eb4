#pragma once

#include "engine/math/MathUtil.h"

namespace engine {
class Transform;
} // namespace engine

namespace game {

// How officers and riders find a lure (a donut lying on the ground) without
// knowing the class that makes one. The lure's own class registers its search
// here when its first instance appears; until then no lure exists, and the
// search finds none.
class LureQuery {
public:
    // The nearest active lure that counts as in range of `pos` by the lure's own
    // detect range, or null.
    using Finder = engine::Transform* (*)(const engine::Vec3& pos);

    static void SetFinder(Finder finder) { finder_ = finder; }
    static engine::Transform* GetNearestActive(const engine::Vec3& pos) {
        return finder_ ? finder_(pos) : nullptr;
    }

private:
    static inline Finder finder_ = nullptr;
};

} // namespace game
