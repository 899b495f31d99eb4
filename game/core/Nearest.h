#pragma once

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"

#include <vector>

namespace game {

// The one search every opponent and ability uses to pick a target from a
// static list of live instances: walk the list in creation order, skip what
// `keep` turns down, and take a member only when it is strictly nearer than
// the best so far, starting from the range. So the range is strict (at
// exactly `range` is out of it) and on equal distances the earliest member
// wins.
class Nearest {
public:
    // The range a search uses when its caller gives none.
    static constexpr float kAnyRange = 999.0f;

    // The member nearest to `pos` by its object's position. `keep(member,
    // distance)` says whether the member may be chosen.
    template <typename T, typename Keep>
    static T* Within(const std::vector<T*>& list, const engine::Vec3& pos, float range, Keep keep) {
        return By(
            list, range,
            [&pos](const T& m) { return engine::math::Distance(m.transform().position(), pos); },
            keep);
    }

    // The same, with a distance of the caller's (a tile's distance on a canvas).
    template <typename T, typename Distance, typename Keep>
    static T* By(const std::vector<T*>& list, float range, Distance distance, Keep keep) {
        T* best = nullptr;
        float best_distance = range;
        for (T* member : list) {
            const float d = distance(*member);
            if (d < best_distance && keep(*member, d)) {
                best_distance = d;
                best = member;
            }
        }
        return best;
    }
};

} // namespace game
