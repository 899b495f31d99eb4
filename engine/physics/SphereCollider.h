#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball; its radius grows with the largest of the object's scale factors.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float r = 0.5f, const Vec3& c = Vec3(0.0f)) : radius(r) { center = c; }

    float radius = 0.5f;

    WorldShape ComputeWorldShape() const override;
};

} // namespace engine
