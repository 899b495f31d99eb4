/*
 * Plays one Hand into engine::Input, sending each finger event to touch 0 and to the mouse alike,
 * with the mouse position set before its button so a press or release lands there.
 */
#include "autoplay/Hand.h"

#include "engine/input/Input.h"

namespace autoplay {

void Hand::ApplyTo(engine::Input& in) const {
    switch (kind) {
    case Kind::Down:
        in.TouchBegan(0, position);
        in.SetMousePosition(position);
        in.SetMouseButton(true);
        break;
    case Kind::Move:
        in.TouchMoved(0, position);
        in.SetMousePosition(position);
        break;
    case Kind::Up:
        in.TouchEnded(0, position);
        in.SetMousePosition(position);
        in.SetMouseButton(false);
        break;
    case Kind::KeyDown:
    case Kind::KeyUp:
        in.SetKey(key, kind == Kind::KeyDown);
        break;
    }
}

} // namespace autoplay
