/*
 * Turns one script action at a time into calls on the engine's input, remembering between calls
 * the pointer's last place and whether the finger is down. BeginFrame has to run before a frame's
 * actions are played, so that last frame's brief key presses are released before new ones arrive.
 * Actions meant for the caller leave the input untouched, though the listener still hears them.
 */
#include "InputPlayer.h"

#include "MouseFinger.h"

#include "engine/input/Input.h"

void InputPlayer::BeginFrame(engine::Input& input) {
    for (engine::Key k : pending_up_) {
        input.SetKey(k, false);
    }
    pending_up_.clear();
}

void InputPlayer::Play(const InputScript::Event& e, engine::Input& input) {
    using Action = InputScript::Action;
    if (listener_) {
        listener_(e);
    }
    switch (e.action) {
    case Action::Down:
        // Without a position the press lands where the pointer last was.
        if (e.has_position) {
            pointer_ = e.position;
        }
        MouseFinger::Down(input, pointer_);
        finger_down_ = true;
        break;
    case Action::Move:
        pointer_ = e.position;
        MouseFinger::Move(input, pointer_, finger_down_);
        break;
    case Action::Up:
        if (e.has_position) {
            pointer_ = e.position;
        }
        // An Up with no Down before it only moves the pointer, so no release is sent for a press
        // that never happened.
        if (finger_down_) {
            MouseFinger::Up(input, pointer_);
            finger_down_ = false;
        } else {
            input.SetMousePosition(pointer_);
        }
        break;
    case Action::Key:
        input.SetKey(e.key, true);
        pending_up_.push_back(e.key);
        break;
    case Action::KeyDown:
        input.SetKey(e.key, true);
        break;
    case Action::KeyUp:
        input.SetKey(e.key, false);
        break;
    case Action::FingerDown:
        input.TouchBegan(e.finger, e.position);
        break;
    case Action::FingerMove:
        input.TouchMoved(e.finger, e.position);
        break;
    case Action::FingerUp:
        input.TouchEnded(e.finger, e.position);
        break;
    case Action::Away:
        input.SetAway();
        break;
    case Action::Size:
    case Action::Clock:
    case Action::Frames:
    case Action::Reload:
    case Action::Tap: // the front end finds where, and plays a down and an up
        break;
    }
}
