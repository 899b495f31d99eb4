#pragma once

#include "engine/math/MathUtil.h"

namespace engine {

// An axis-aligned rectangle by its corners. Edges count as inside, so a point on
// the border between two touching rectangles belongs to both; hit tests settle
// that by drawing order.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool empty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(const Vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    Rect Intersect(const Rect& o) const {
        Rect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min); // disjoint rectangles meet in an empty one
        return r;
    }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.min == b.min && a.max == b.max;
    }
};

} // namespace engine
