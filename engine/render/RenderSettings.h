#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace engine {

// Scene-wide look: the light that reaches faces turned away from the sun, and
// distance fog that fades far objects into the horizon. One per scene, on any
// object; without one the scene has the defaults below and no fog.
class RenderSettings : public Component {
public:
    Vec3 ambient{0.42f, 0.45f, 0.5f}; // linear RGB added to every lit colour

    bool fog = false;
    Vec3 fog_colour{0.62f, 0.75f, 0.88f}; // linear RGB; match the camera background
    float fog_start = 30.0f;              // world units from the camera: fog begins
    float fog_end = 120.0f;               // fully fogged at and beyond this distance
};

} // namespace engine
