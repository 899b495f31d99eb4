#pragma once

#include "engine/math/MathUtil.h"

namespace engine {

// The look a camera's picture is finished with. Cameras hold a profile through a
// shared pointer, so one profile can be lent to another camera and a change to
// it shows through both. The renderer reads it; neutral values change nothing.
class PostProcessProfile {
public:
    bool enabled = true;
    float saturation = 1.0f;         // 0 grey, 1 unchanged, above 1 more vivid
    float contrast = 1.0f;           // 1 unchanged
    Vec3 colour_filter{1.0f};        // multiplies the picture
    float vignette_intensity = 0.0f; // 0 none, 1 the corners go black
    float vignette_smoothness = 0.5f;
    float bloom_intensity = 0.0f; // 0 none
    float bloom_threshold = 1.0f; // brightness above which bloom starts
};

} // namespace engine
