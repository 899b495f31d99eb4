#include "engine/physics/Narrowphase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kParallel = 1e-6f;

ShapeContact Flipped(ShapeContact c) {
    c.normal = -c.normal;
    return c;
}

float BoxSq(const Vec3& local, const Vec3& half, Vec3& closest) {
    closest = glm::clamp(local, -half, half);
    const Vec3 d = local - closest;
    return glm::dot(d, d);
}

constexpr int kSearchSteps = 40;

// True when, along every axis, the segment from p0 stays still or only moves
// away from the box (h: half extents, centred at the origin). The distance to
// the box then never shrinks along it, in floats as well, because each step of
// BoxSq rounds monotonically; a capsule standing on the ground is the usual case.
bool NeverApproaches(const Vec3& p0, const Vec3& seg, const Vec3& h) {
    for (int i = 0; i < 3; ++i) {
        const bool away =
            seg[i] == 0.0f || (seg[i] > 0.0f && p0[i] >= -h[i]) || (seg[i] < 0.0f && p0[i] <= h[i]);
        if (!away) {
            return false;
        }
    }
    return true;
}

// Squared distance from a box (half extents h, centred at the origin) to the
// segment p0 + seg * t, t in [0, 1], and the t where it is least. The distance
// along a segment is convex, so a ternary search finds its minimum.
float SegmentBoxSq(const Vec3& p0, const Vec3& seg, const Vec3& h, float& best_t) {
    Vec3 closest;
    best_t = 0.0f;
    float best = BoxSq(p0, h, closest);
    if (glm::dot(seg, seg) <= 1e-12f) {
        return best;
    }
    if (NeverApproaches(p0, seg, h)) {
        // Every comparison would keep the near end, and no later point is
        // nearer: the start is the answer.
        return best;
    }
    float lo = 0.0f;
    float hi = 1.0f;
    for (int i = 0; i < kSearchSteps; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        Vec3 c1;
        Vec3 c2;
        if (BoxSq(p0 + seg * m1, h, c1) <= BoxSq(p0 + seg * m2, h, c2)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    for (const float t : {1.0f, (lo + hi) * 0.5f}) {
        const float d = BoxSq(p0 + seg * t, h, closest);
        if (d < best) {
            best = d;
            best_t = t;
        }
    }
    return best;
}

} // namespace

void Narrowphase::ClosestSegmentPoints(const Vec3& p1, const Vec3& q1, const Vec3& p2,
                                       const Vec3& q2, float& s, float& t) {
    const Vec3 d1 = q1 - p1;
    const Vec3 d2 = q2 - p2;
    const Vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    if (a <= kParallel && e <= kParallel) {
        s = t = 0.0f;
        return;
    }
    if (a <= kParallel) {
        s = 0.0f;
        t = std::clamp(f / e, 0.0f, 1.0f);
        return;
    }
    const float c = glm::dot(d1, r);
    if (e <= kParallel) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
        return;
    }
    const float b = glm::dot(d1, d2);
    const float denom = a * e - b * b;
    s = denom > kParallel * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
    t = (b * s + f) / e;
    if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
}

ShapeContact Narrowphase::Test(const WorldShape& a, const WorldShape& b) {
    if (a.rounded() && b.rounded()) {
        return RoundedRounded(a, b);
    }
    if (!a.rounded() && !b.rounded()) {
        return BoxBox(a, b);
    }
    return a.rounded() ? Flipped(BoxRounded(b, a)) : BoxRounded(a, b);
}

bool Narrowphase::Touches(const WorldShape& a, const WorldShape& b) {
    if (a.rounded() && b.rounded()) {
        const float dist = glm::length(RoundedGap(a, b));
        return a.radius + b.radius - dist >= 0.0f;
    }
    if (!a.rounded() && !b.rounded()) {
        return BoxesTouch(a, b);
    }
    const WorldShape& box = a.rounded() ? b : a;
    const WorldShape& r = a.rounded() ? a : b;
    // The same answer as BoxRounded's, without its normal: a segment that stays
    // outside the box touches when the rounding reaches it, and one that reaches
    // into the box is left to the full test, which is rare.
    Vec3 p0;
    Vec3 p1;
    ToBoxSpace(box, r, p0, p1);
    float t = 0.0f;
    const float best = SegmentBoxSq(p0, p1 - p0, box.half, t);
    if (best > 1e-10f) {
        return r.radius - std::sqrt(best) >= 0.0f;
    }
    return BoxRounded(box, r).touching();
}

bool Narrowphase::BoxesTouch(const WorldShape& a, const WorldShape& b) {
    const Quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);
    if (a.rotation == kIdentity && b.rotation == kIdentity) {
        // Two boxes along the world axes, as a course's ground and the cars on
        // it usually are: the separating axis test over unit axes, whose edge
        // axes repeat the face axes, comes down to the same sums done directly.
        const Vec3 t = b.center - a.center;
        for (int i = 0; i < 3; ++i) {
            if (a.half[i] + b.half[i] - std::abs(t[i]) < 0.0f) {
                return false;
            }
        }
        return true;
    }
    return BoxBox(a, b).touching();
}

void Narrowphase::ToBoxSpace(const WorldShape& box, const WorldShape& r, Vec3& p0, Vec3& p1) {
    if (box.rotation == Quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        p0 = r.segmentStart() - box.center;
        p1 = r.segmentEnd() - box.center;
    } else {
        const glm::mat3 to_local = glm::transpose(box.basis());
        p0 = to_local * (r.segmentStart() - box.center);
        p1 = to_local * (r.segmentEnd() - box.center);
    }
}

Vec3 Narrowphase::RoundedGap(const WorldShape& a, const WorldShape& b) {
    if (a.type == WorldShape::Type::Sphere && b.type == WorldShape::Type::Sphere) {
        return b.center - a.center;
    }
    float s = 0.0f;
    float t = 0.0f;
    const Vec3 a0 = a.segmentStart();
    const Vec3 a1 = a.segmentEnd();
    const Vec3 b0 = b.segmentStart();
    const Vec3 b1 = b.segmentEnd();
    ClosestSegmentPoints(a0, a1, b0, b1, s, t);
    return (b0 + (b1 - b0) * t) - (a0 + (a1 - a0) * s);
}

ShapeContact Narrowphase::RoundedRounded(const WorldShape& a, const WorldShape& b) {
    const Vec3 d = RoundedGap(a, b);
    const float dist = glm::length(d);
    ShapeContact c;
    c.depth = a.radius + b.radius - dist;
    // Coincident centres have no direction of their own; straight up frees
    // something dropped into something else the way a player expects.
    c.normal = dist > 1e-6f ? d / dist : Vec3(0.0f, 1.0f, 0.0f);
    return c;
}

ShapeContact Narrowphase::BoxRounded(const WorldShape& box, const WorldShape& r) {
    const glm::mat3 basis = box.basis();
    Vec3 p0;
    Vec3 p1;
    ToBoxSpace(box, r, p0, p1);
    const Vec3& h = box.half;
    const Vec3 seg = p1 - p0;

    Vec3 closest;
    float best_t = 0.0f;
    const float best = SegmentBoxSq(p0, seg, h, best_t);
    const Vec3 nearest = p0 + seg * best_t;
    BoxSq(nearest, h, closest);

    ShapeContact c;
    if (best > 1e-10f) {
        const float dist = std::sqrt(best);
        c.depth = r.radius - dist;
        c.normal = basis * ((nearest - closest) / dist);
        return c;
    }

    // The segment reaches into the box: separate along the axis of least
    // overlap among the box's faces and the segment's edges with them.
    float best_overlap = 1e30f;
    Vec3 best_axis(0.0f, 1.0f, 0.0f);
    auto try_axis = [&](Vec3 axis, float bias) {
        const float len = glm::length(axis);
        if (len < 1e-4f) {
            return;
        }
        axis /= len;
        const float box_r =
            h.x * std::abs(axis.x) + h.y * std::abs(axis.y) + h.z * std::abs(axis.z);
        const float s0 = glm::dot(p0, axis);
        const float s1 = glm::dot(p1, axis);
        const float smin = std::min(s0, s1) - r.radius;
        const float smax = std::max(s0, s1) + r.radius;
        const float push_pos = box_r - smin; // move the shape along +axis
        const float push_neg = smax + box_r; // move it along -axis
        const float overlap = std::min(push_pos, push_neg) * bias;
        if (overlap < best_overlap) {
            best_overlap = overlap;
            best_axis = push_pos <= push_neg ? axis : -axis;
        }
    };
    for (int i = 0; i < 3; ++i) {
        Vec3 e(0.0f);
        e[i] = 1.0f;
        try_axis(e, 1.0f);
    }
    if (glm::dot(seg, seg) > 1e-12f) {
        for (int i = 0; i < 3; ++i) {
            Vec3 e(0.0f);
            e[i] = 1.0f;
            // Faces win near-ties so resting shapes are pushed straight out.
            try_axis(glm::cross(seg, e), 1.05f);
        }
    }
    const float axis_r =
        h.x * std::abs(best_axis.x) + h.y * std::abs(best_axis.y) + h.z * std::abs(best_axis.z);
    const float s0 = glm::dot(p0, best_axis);
    const float s1 = glm::dot(p1, best_axis);
    // Moving that far frees the segment by the radius along the axis; the
    // rounding may come free sooner. The distance grows steadily along the
    // axis once free, so halving finds the move that leaves it just touching.
    float hi = axis_r - (std::min(s0, s1) - r.radius);
    float lo = std::max(0.0f, hi - r.radius);
    const float r2 = r.radius * r.radius;
    for (int i = 0; i < 24; ++i) {
        const float mid = 0.5f * (lo + hi);
        float t = 0.0f;
        if (SegmentBoxSq(p0 + best_axis * mid, seg, h, t) >= r2) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    c.depth = hi;
    c.normal = basis * best_axis;
    return c;
}

ShapeContact Narrowphase::BoxBox(const WorldShape& a, const WorldShape& b) {
    const glm::mat3 axes_a = a.basis();
    const glm::mat3 axes_b = b.basis();
    const Vec3 t = b.center - a.center;
    float best_overlap = 1e30f;
    float best_gap = -1e30f;
    Vec3 overlap_axis(0.0f, 1.0f, 0.0f);
    Vec3 gap_axis(0.0f, 1.0f, 0.0f);
    bool separated = false;
    auto try_axis = [&](Vec3 axis, float bias) {
        const float len = glm::length(axis);
        if (len < 1e-4f) {
            return;
        }
        axis /= len;
        float ra = 0.0f;
        float rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::abs(glm::dot(axes_a[i], axis));
            rb += b.half[i] * std::abs(glm::dot(axes_b[i], axis));
        }
        const float dist = glm::dot(t, axis);
        const float overlap = ra + rb - std::abs(dist);
        const Vec3 dir = dist >= 0.0f ? axis : -axis;
        if (overlap < 0.0f) {
            separated = true;
            if (-overlap > best_gap) {
                best_gap = -overlap;
                gap_axis = dir;
            }
        } else if (overlap * bias < best_overlap) {
            best_overlap = overlap * bias;
            overlap_axis = dir;
        }
    };
    for (int i = 0; i < 3; ++i) {
        try_axis(axes_a[i], 1.0f);
    }
    for (int i = 0; i < 3; ++i) {
        try_axis(axes_b[i], 1.0f);
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            try_axis(glm::cross(axes_a[i], axes_b[j]), 1.05f);
        }
    }
    ShapeContact c;
    if (separated) {
        c.depth = -best_gap;
        c.normal = gap_axis;
        return c;
    }
    // Undo the bias to report the true overlap along the chosen axis.
    float ra = 0.0f;
    float rb = 0.0f;
    for (int i = 0; i < 3; ++i) {
        ra += a.half[i] * std::abs(glm::dot(axes_a[i], overlap_axis));
        rb += b.half[i] * std::abs(glm::dot(axes_b[i], overlap_axis));
    }
    c.depth = ra + rb - std::abs(glm::dot(t, overlap_axis));
    c.normal = overlap_axis;
    return c;
}

} // namespace engine
