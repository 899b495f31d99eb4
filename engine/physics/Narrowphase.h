#pragma once

#include "engine/physics/WorldShape.h"

namespace engine {

// How two shapes meet. Depth is positive when they overlap (the distance b must
// move along the normal to come free) and negative when they are apart (minus
// the gap, or a lower bound of it for two boxes). The normal points from a to b.
struct ShapeContact {
    float depth = 0.0f;
    Vec3 normal{0.0f, 1.0f, 0.0f};

    bool touching() const { return depth >= 0.0f; }
};

// The exact pairwise tests behind contacts, triggers and resolution.
class Narrowphase {
public:
    static ShapeContact Test(const WorldShape& a, const WorldShape& b);
    // Test(a, b).touching(), without working out the normal where it takes
    // extra work: triggers only ask whether.
    static bool Touches(const WorldShape& a, const WorldShape& b);

    // Closest points of segments p1-q1 and p2-q2, as parameters along each.
    static void ClosestSegmentPoints(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2,
                                     float& s, float& t);

private:
    static ShapeContact RoundedRounded(const WorldShape& a, const WorldShape& b);
    // From the centre, or closest point, of a to that of b.
    static Vec3 RoundedGap(const WorldShape& a, const WorldShape& b);
    // Normal from the box toward the rounded shape.
    static ShapeContact BoxRounded(const WorldShape& box, const WorldShape& r);
    static ShapeContact BoxBox(const WorldShape& a, const WorldShape& b);
    static bool BoxesTouch(const WorldShape& a, const WorldShape& b);
    // The rounded shape's segment in the box's own frame.
    static void ToBoxSpace(const WorldShape& box, const WorldShape& r, Vec3& p0, Vec3& p1);
};

} // namespace engine
