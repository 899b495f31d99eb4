#pragma once

#include "InputScript.h"

#include <functional>
#include <vector>

namespace engine {
class Input;
}

// Writes finger and key actions into the engine's input state. The window's
// mouse, touches and keys, an --input script, a replay and the autoplay bot all
// act through one of these, so each reaches the game exactly as a hand would,
// and a recorder listening here hears everything the game was given.
class InputPlayer {
public:
    using Listener = std::function<void(const InputScript::Event&)>;

    // Starts a frame: keys pressed with `key` in the previous frame go up.
    void BeginFrame(engine::Input& input);
    // One hand action; actions that are not the hands' (size, clock, frames,
    // reload) are left to the caller.
    void Play(const InputScript::Event& event, engine::Input& input);

    // Hears each action played, before it reaches the input.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    bool fingerDown() const { return finger_down_; }
    const engine::Vec2& pointer() const { return pointer_; }

private:
    std::vector<engine::Key> pending_up_;
    bool finger_down_ = false;
    engine::Vec2 pointer_{0.0f};
    Listener listener_;
};
