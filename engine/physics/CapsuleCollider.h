#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A rounded cylinder, the usual volume of a figure. The height is end to end,
// caps included; one shorter than the diameter leaves a ball.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    explicit CapsuleCollider(float r = 0.5f, float h = 2.0f, Axis d = Axis::Y,
                             const Vec3& c = Vec3(0.0f))
        : radius(r), height(h), direction(d) {
        center = c;
    }

    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y; // the local axis the capsule runs along

    WorldShape ComputeWorldShape() const override;
};

} // namespace engine
