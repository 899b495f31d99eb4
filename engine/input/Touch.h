#pragma once

#include "engine/math/MathUtil.h"

namespace engine {

// Where a finger is in its life. A finger is listed with Ended in the frame it
// lifts, and is gone from the next frame on.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen, in pixels with the origin at the bottom-left corner.
struct Touch {
    int id = 0;
    Vec2 position{0.0f};
    Vec2 delta{0.0f}; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
