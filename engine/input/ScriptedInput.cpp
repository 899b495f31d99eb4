/*
 * Drives a World from a script by writing to its Input and then stepping it, so each chained
 * action is seen by at least one frame. The private pointer helpers only write the event, to the
 * mouse or to one finger depending on use_finger_, and the public calls add the frames through
 * Frames. pointer_ remembers the last position, which DragTo starts from and Release without a
 * position reuses.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <cassert>
#include <cmath>

namespace engine {

namespace {
// FingerDown and its siblings share this id space, so passing 0 there addresses the pointer's own
// finger.
constexpr int kScriptFinger = 0;
}

ScriptedInput::ScriptedInput(World& world, float frame_seconds)
    : world_(world), dt_(frame_seconds) {
    assert(frame_seconds > 0.0f && frame_seconds <= Time::kMaxDeltaTime &&
           "ScriptedInput: a frame must be longer than 0 and no longer than the World's clamp");
}

Input& ScriptedInput::input() const {
    return world_.input();
}

void ScriptedInput::SetScreenSize(int width, int height) {
    input().SetScreenSize(width, height);
}

void ScriptedInput::PointerDown(const Vec2& p) {
    pointer_ = p;
    if (use_finger_) {
        input().TouchBegan(kScriptFinger, p);
    } else {
        input().SetMousePosition(p);
        input().SetMouseButton(true);
    }
}

void ScriptedInput::PointerMove(const Vec2& p) {
    pointer_ = p;
    if (use_finger_) {
        input().TouchMoved(kScriptFinger, p);
    } else {
        input().SetMousePosition(p);
    }
}

// The mode is read again here, so UseFinger should change only between presses; otherwise the
// release goes to a different device than the press.
void ScriptedInput::PointerUp(const Vec2& p) {
    pointer_ = p;
    if (use_finger_) {
        input().TouchEnded(kScriptFinger, p);
    } else {
        input().SetMousePosition(p);
        input().SetMouseButton(false);
    }
}

ScriptedInput& ScriptedInput::Press(const Vec2& p) {
    PointerDown(p);
    return Frames(1);
}

ScriptedInput& ScriptedInput::DragTo(const Vec2& p, int frames) {
    // Copied because PointerMove overwrites pointer_ at each step. From x 540 to 700 in 5 frames,
    // the stops are 572, 604, 636, 668 and 700.
    const Vec2 from = pointer_;
    const int n = frames < 1 ? 1 : frames;
    for (int i = 1; i <= n; ++i) {
        PointerMove(from + (p - from) * (static_cast<float>(i) / static_cast<float>(n)));
        Frames(1);
    }
    return *this;
}

ScriptedInput& ScriptedInput::Release() {
    return Release(pointer_);
}

ScriptedInput& ScriptedInput::Release(const Vec2& p) {
    PointerUp(p);
    return Frames(1);
}

ScriptedInput& ScriptedInput::Tap(const Vec2& p) {
    return Press(p).Release(p);
}

ScriptedInput& ScriptedInput::MoveTo(const Vec2& p) {
    if (use_finger_) {
        // A finger cannot hover; only the bookkeeping moves.
        pointer_ = p;
    } else {
        PointerMove(p);
    }
    return Frames(1);
}

ScriptedInput& ScriptedInput::FingerDown(int id, const Vec2& p) {
    input().TouchBegan(id, p);
    return Frames(1);
}

ScriptedInput& ScriptedInput::FingerMove(int id, const Vec2& p) {
    input().TouchMoved(id, p);
    return Frames(1);
}

ScriptedInput& ScriptedInput::FingerUp(int id) {
    // Lifting at the finger's own position adds nothing to its delta. An unknown id changes no
    // input but still runs the frame.
    if (const Touch* t = input().FindTouch(id)) {
        input().TouchEnded(id, t->position);
    }
    return Frames(1);
}

ScriptedInput& ScriptedInput::HoldKey(Key k) {
    input().SetKey(k, true);
    return Frames(1);
}

ScriptedInput& ScriptedInput::ReleaseKey(Key k) {
    input().SetKey(k, false);
    return Frames(1);
}

ScriptedInput& ScriptedInput::PressKey(Key k) {
    return HoldKey(k).ReleaseKey(k);
}

ScriptedInput& ScriptedInput::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        world_.Step(dt_);
    }
    return *this;
}

// Rounds up to whole frames: 0.51 s at 60 frames a second is 30.6, so 31 run. Zero or less runs
// none.
ScriptedInput& ScriptedInput::Seconds(float seconds) {
    // A hair of tolerance so that 0.5 s at 60 frames a second is 30 frames, not 31.
    const int n = static_cast<int>(std::ceil(seconds / dt_ - 1e-4f));
    return Frames(n);
}

} // namespace engine
