#pragma once

#include "engine/input/Key.h"
#include "engine/math/MathUtil.h"

namespace engine {

class Input;
class World;

// Plays the player's hands into a World for tests and scripted sessions. Every
// call that changes the input also runs the frame that reports the change, so a
// script reads as the player would act:
//
//   ScriptedInput in(world);
//   in.Press({540, 300}).DragTo({700, 300}, 5).Release();
//   in.HoldKey(Key::A).Frames(10).ReleaseKey(Key::A);
//
// The pointer is the mouse by default; UseFinger switches it to finger 0, which
// drives the mouse too, as a phone reports it.
class ScriptedInput {
public:
    explicit ScriptedInput(World& world, float frame_seconds = 1.0f / 60.0f);

    World& world() const { return world_; }
    Input& input() const;
    float frameSeconds() const { return dt_; }
    void UseFinger(bool on) { use_finger_ = on; }
    void SetScreenSize(int width, int height);

    // The pointer goes down at `p`: one frame.
    ScriptedInput& Press(const Vec2& p);
    // The held pointer moves to `p` in `frames` even steps, one frame each.
    ScriptedInput& DragTo(const Vec2& p, int frames = 1);
    // The pointer lifts where it is (or at `p`): one frame.
    ScriptedInput& Release();
    ScriptedInput& Release(const Vec2& p);
    // Press and release at `p`: two frames.
    ScriptedInput& Tap(const Vec2& p);
    // The pointer moves without a press (the mouse hovering): one frame.
    ScriptedInput& MoveTo(const Vec2& p);

    // Extra fingers, each change one frame.
    ScriptedInput& FingerDown(int id, const Vec2& p);
    ScriptedInput& FingerMove(int id, const Vec2& p);
    ScriptedInput& FingerUp(int id);

    // A key goes down and stays down until released: one frame each.
    ScriptedInput& HoldKey(Key k);
    ScriptedInput& ReleaseKey(Key k);
    // Down for one frame, then up for one frame.
    ScriptedInput& PressKey(Key k);

    // Runs frames with the input as it stands.
    ScriptedInput& Frames(int n = 1);
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    ScriptedInput& Seconds(float seconds);

    const Vec2& pointer() const { return pointer_; }

private:
    void PointerDown(const Vec2& p);
    void PointerMove(const Vec2& p);
    void PointerUp(const Vec2& p);

    World& world_;
    float dt_;
    bool use_finger_ = false;
    Vec2 pointer_{0.0f};
};

} // namespace engine
