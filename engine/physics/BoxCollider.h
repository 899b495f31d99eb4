#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box aligned with its object's axes; each side scales with its own axis.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& s = Vec3(1.0f), const Vec3& c = Vec3(0.0f)) : size(s) {
        center = c;
    }

    Vec3 size{1.0f}; // full side lengths in local units

    WorldShape ComputeWorldShape() const override;
};

} // namespace engine
