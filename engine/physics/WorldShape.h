#pragma once

#include "engine/math/MathUtil.h"
#include "engine/physics/Aabb.h"

#include <glm/mat3x3.hpp>

namespace engine {

// A collision volume placed in world space for one physics step or one query.
// Spheres are capsules whose segment has no length, so the exact tests only
// need three kinds: rounded segments, oriented boxes, and the pair of them.
struct WorldShape {
    enum class Type { Sphere, Capsule, Box };

    Type type = Type::Sphere;
    Vec3 center{0.0f};
    float radius = 0.0f;     // sphere and capsule
    Vec3 half_segment{0.0f}; // capsule: the segment runs from center - this to center + this
    glm::mat3 basis{1.0f};   // box: its local axes in world space, as columns
    Vec3 half_extents{0.0f}; // box

    bool rounded() const { return type != Type::Box; }
    Vec3 segmentStart() const { return center - half_segment; }
    Vec3 segmentEnd() const { return center + half_segment; }

    Aabb Bounds() const {
        if (type == Type::Sphere) {
            return Aabb{center - Vec3(radius), center + Vec3(radius)};
        }
        return SlowBounds();
    }
    // The smallest distance across the shape: how far it may travel in one step
    // before it could pass through something as thin as itself.
    float Thickness() const;
    void Translate(const Vec3& d) { center += d; }
    bool ContainsPoint(const Vec3& p) const;

    // Distance along the ray to where it first enters the shape, if that is
    // within max_distance; a ray that starts inside the shape does not hit it.
    bool Raycast(const math::Ray& ray, float max_distance, float& distance, Vec3& normal) const;

private:
    Aabb SlowBounds() const;
};

} // namespace engine
