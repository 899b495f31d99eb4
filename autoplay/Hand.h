#pragma once

#include "engine/input/Key.h"
#include "engine/math/MathUtil.h"

namespace engine {
class Input;
}

namespace autoplay {

// One thing the bot's hands do before a frame, as a person's would: the finger
// (which is also the mouse) goes down, moves or lifts, a key goes down or up.
struct Hand {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp };
    Kind kind = Kind::Down;
    engine::Vec2 position{0.0f};
    engine::Key key = engine::Key::Space;

    // Into the input as the front end plays it: the finger is also the mouse.
    // For a world driven without a front end (checks and tests).
    void ApplyTo(engine::Input& in) const;
};

} // namespace autoplay
