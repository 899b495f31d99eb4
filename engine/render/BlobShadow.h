#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace engine {

// A soft dark disc on the ground under an object, so a figure stands on the
// road instead of floating over it. The draw list lays it at `ground` below the
// object's position; it shrinks and fades as the object rises (a leap, a car in
// the air, the helicopter), so height still reads.
class BlobShadow : public Component {
public:
    BlobShadow() = default;
    explicit BlobShadow(float r) : radius(r) {}

    float radius = 0.6f;       // world units at ground level
    float ground = 0.0f;       // world height of the ground it falls on
    float opacity = 0.38f;     // darkness right under a grounded object
    float fade_height = 12.0f; // height at which it has faded away
    float stretch = 1.0f;      // depth over width: a long car casts a long shadow
    bool visible = true;
};

} // namespace engine
