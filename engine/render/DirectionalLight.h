#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace engine {

// The scene's sun. Light travels along the object's forward axis, so a light
// rotated to look down at the course lights the tops of things. The renderer
// uses the first active one it finds; a scene without one gets a default sun
// from above and in front, so content never renders unlit by accident.
class DirectionalLight : public Component {
public:
    DirectionalLight() = default;
    DirectionalLight(Vec3 c, float i) : colour(c), intensity(i) {}

    Vec3 colour{1.0f, 0.96f, 0.9f}; // linear RGB
    float intensity = 1.0f;
    bool enabled = true;
};

} // namespace engine
