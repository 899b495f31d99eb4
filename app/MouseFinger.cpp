#include "MouseFinger.h"

void MouseFinger::Down(engine::Input& input, const engine::Vec2& p) {
    input.TouchBegan(kFingerId, p);
    // The finger drives the mouse already unless the game turned that off; the
    // mouse is the mouse either way, and a repeated write changes nothing.
    input.SetMousePosition(p);
    input.SetMouseButton(true);
}

void MouseFinger::Move(engine::Input& input, const engine::Vec2& p, bool held) {
    if (held) {
        input.TouchMoved(kFingerId, p);
    }
    input.SetMousePosition(p);
}

void MouseFinger::Up(engine::Input& input, const engine::Vec2& p) {
    input.TouchEnded(kFingerId, p);
    input.SetMousePosition(p);
    input.SetMouseButton(false);
}
