#pragma once

#include "engine/input/Input.h"

// The desktop's one finger: the left mouse button held down is finger 0 on the
// touch screen, and also the game's mouse, so code written for either works.
// Both the live mouse and scripted input go through here, so a script plays
// exactly as a hand on the mouse would.
class MouseFinger {
public:
    static constexpr int kFingerId = 0;

    static void Down(engine::Input& input, const engine::Vec2& p);
    static void Move(engine::Input& input, const engine::Vec2& p, bool held);
    static void Up(engine::Input& input, const engine::Vec2& p);
};
