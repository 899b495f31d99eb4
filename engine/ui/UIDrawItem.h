#pragma once

#include "engine/math/MathUtil.h"
#include "engine/ui/Rect.h"

#include <glm/mat3x3.hpp>

namespace engine {

class Graphic;

// One graphic as the renderer should draw it, in drawing order: its rectangle in
// its own plane, the map from that plane to screen pixels (origin bottom-left),
// the screen rectangle it is clipped to, and its colour with the alpha groups'
// fade already applied. The graphic itself (an Image or a Text) holds the rest.
struct UIDrawItem {
    const Graphic* graphic = nullptr;
    glm::mat3 to_screen{1.0f};
    Rect rect;
    Rect clip;
    Vec4 colour{1.0f};
};

} // namespace engine
