/*
 * Answers geometric queries on a placed shape: its bounds, thickness, point containment and ray
 * hits. Each query splits two ways: rounded shapes are a segment with a radius around it, and the
 * rest are oriented boxes worked in their own axes. Ray casts run the containment test first, so
 * the hit maths can assume an outside origin.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vec3 ClosestOnSegment(const Vec3& a, const Vec3& b, const Vec3& p) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment with no length would divide by zero below; its start stands for all of it.
    if (len2 <= 1e-12f) {
        return a;
    }
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Entry distance of a ray (unit direction) into a sphere whose surface lies
// ahead of the origin, or a negative value.
float RaySphere(const Vec3& origin, const Vec3& dir, const Vec3& c, float r) {
    const Vec3 oc = origin - c;
    const float b = glm::dot(oc, dir);
    const float cc = glm::dot(oc, oc) - r * r;
    const float h = b * b - cc;
    if (h < 0.0f) {
        return -1.0f;
    }
    // The smaller root is the entry point. It is negative when the sphere lies behind the origin
    // or holds it.
    return -b - std::sqrt(h);
}

} // namespace

Aabb WorldShape::SlowBounds() const {
    if (rounded()) {
        const Vec3 a = segmentStart();
        const Vec3 b = segmentEnd();
        return Aabb{glm::min(a, b) - Vec3(radius), glm::max(a, b) + Vec3(radius)};
    }
    const glm::mat3 basis = this->basis();
    Vec3 extent;
    for (int k = 0; k < 3; ++k) {
        // Sums each box axis's reach along world axis k. A unit cube turned 45 degrees about z has
        // half 0.5 and reaches about 0.707 along x.
        extent[k] = std::abs(basis[0][k]) * half.x + std::abs(basis[1][k]) * half.y +
                    std::abs(basis[2][k]) * half.z;
    }
    return Aabb::FromCenterHalf(center, extent);
}

float WorldShape::Thickness() const {
    if (rounded()) {
        return 2.0f * radius;
    }
    return 2.0f * std::min(half.x, std::min(half.y, half.z));
}

bool WorldShape::ContainsPoint(const Vec3& p) const {
    if (rounded()) {
        const Vec3 q = ClosestOnSegment(segmentStart(), segmentEnd(), p);
        return glm::dot(p - q, p - q) <= radius * radius;
    }
    // The basis is a pure rotation here, so its transpose is its inverse.
    const Vec3 local = glm::transpose(basis()) * (p - center);
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y &&
           std::abs(local.z) <= half.z;
}

bool WorldShape::Raycast(const math::Ray& ray, float max_distance, float& distance,
                         Vec3& normal) const {
    const Vec3& o = ray.origin;
    const Vec3& d = ray.direction;
    if (ContainsPoint(o)) {
        return false;
    }
    if (rounded()) {
        const Vec3 a = segmentStart();
        const Vec3 b = segmentEnd();
        // Nearest of the two end spheres and the cylinder between them.
        float best = -1.0f;
        auto consider = [&](float t) {
            if (t >= 0.0f && (best < 0.0f || t < best)) {
                best = t;
            }
        };
        consider(RaySphere(o, d, a, radius));
        consider(RaySphere(o, d, b, radius));
        const Vec3 ba = b - a;
        const float baba = glm::dot(ba, ba);
        if (baba > 1e-12f) {
            const Vec3 oa = o - a;
            const float bard = glm::dot(ba, d);
            const float baoa = glm::dot(ba, oa);
            const float qa = baba - bard * bard;
            // Near zero means the ray runs along the axis, where an end sphere is met first and
            // the division by qa would blow up.
            if (qa > 1e-9f) {
                const float qb = baba * glm::dot(d, oa) - baoa * bard;
                const float qc = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
                const float h = qb * qb - qa * qc;
                if (h >= 0.0f) {
                    const float t = (-qb - std::sqrt(h)) / qa;
                    const float y = baoa + t * bard;
                    // y is the hit's position along the axis scaled by the segment's length, so 0
                    // to baba spans the cylinder; beyond that the end spheres decide.
                    if (y > 0.0f && y < baba) {
                        consider(t);
                    }
                }
            }
        }
        if (best < 0.0f || best > max_distance) {
            return false;
        }
        distance = best;
        const Vec3 p = ray.GetPoint(best);
        normal = math::SafeNormalize(p - ClosestOnSegment(a, b, p));
        return true;
    }

    const glm::mat3 basis = this->basis();
    const glm::mat3 to_local = glm::transpose(basis);
    const Vec3 lo = to_local * (o - center);
    const Vec3 ld = to_local * d;
    float t_enter = -1e30f;
    float t_exit = 1e30f;
    int enter_axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise the axis sets no limit.
        if (std::abs(ld[i]) < 1e-9f) {
            if (std::abs(lo[i]) > half[i]) {
                return false;
            }
            continue;
        }
        float t1 = (-half[i] - lo[i]) / ld[i];
        float t2 = (half[i] - lo[i]) / ld[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        // The ray is inside the box only once it has entered all three slabs, so the latest entry
        // counts and names the face hit. With half.x 1, lo.x -3 and ld.x 1, entry is 2 and exit 4.
        if (t1 > t_enter) {
            t_enter = t1;
            enter_axis = i;
        }
        t_exit = std::min(t_exit, t2);
    }
    if (enter_axis < 0 || t_enter > t_exit || t_enter < 0.0f || t_enter > max_distance) {
        return false;
    }
    distance = t_enter;
    Vec3 ln(0.0f);
    // The face hit looks back against the ray, so travel along +x gives a normal of -x.
    ln[enter_axis] = ld[enter_axis] > 0.0f ? -1.0f : 1.0f;
    normal = basis * ln;
    return true;
}

} // namespace engine
