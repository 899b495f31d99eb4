#pragma once

#include "engine/math/MathUtil.h"
#include "engine/physics/Aabb.h"

#include <glm/mat3x3.hpp>

#include <cstdint>

namespace engine {

// A collision volume placed in world space for one physics step or one query.
// Spheres are capsules whose segment has no length, so the exact tests only
// need three kinds: rounded segments, oriented boxes, and the pair of them.
struct WorldShape {
    enum class Type : uint8_t { Sphere, Capsule, Box };

    Vec3 center{0.0f};
    float radius = 0.0f; // sphere and capsule
    // Capsule: the segment runs from center - half to center + half (a sphere
    // has none). Box: the half extents along its own axes.
    Vec3 half{0.0f};
    Type type = Type::Sphere;
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // box only

    // The box's axes in world space, as columns.
    glm::mat3 basis() const { return glm::mat3_cast(rotation); }
    bool rounded() const { return type != Type::Box; }
    Vec3 segmentStart() const { return center - half; }
    Vec3 segmentEnd() const { return center + half; }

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
