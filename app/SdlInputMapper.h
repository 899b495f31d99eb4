#pragma once

#include "InputPlayer.h"

#include "engine/input/Input.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

// Turns SDL's mouse, touch and keyboard events into the engine's input state.
//
// The left mouse button is the one finger (see MouseFinger). Real touches are
// fingers of their own, numbered from 1 in the order they land and reusing the
// numbers of lifted ones. SDL copies touches into mouse events and can copy the
// mouse into touches; both copies are dropped here, so a tap is never seen
// twice. Everything goes to the game as script actions through an InputPlayer,
// the one door the hands, scripts and the bot share.
class SdlInputMapper {
public:
    // The player to act through (one the front end listens to); by default
    // the mapper's own. Not owned.
    void SetHands(InputPlayer* hands) { hands_ = hands ? hands : &own_hands_; }

    // Window size in the units SDL reports the mouse in, and the picture's size
    // in pixels; they differ on high-density displays.
    void SetWindowSize(int window_width, int window_height, int pixel_width, int pixel_height);

    // Feeds one event; true when it was input that the game sees.
    bool Handle(const SDL_Event& event, engine::Input& input);

    // Lifts every finger, button and key, for when the window loses focus and
    // their releases would never arrive.
    void ReleaseAll(engine::Input& input);

    static std::optional<engine::Key> MapKey(SDL_Keycode key);

    // The engine position of a point given in window units.
    engine::Vec2 ToScreen(float x, float y) const;

private:
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID finger;
        int id;
    };

    int FingerId(SDL_TouchID device, SDL_FingerID finger, bool create);
    void HandleFinger(const SDL_TouchFingerEvent& e, engine::Input& input);
    void Play(InputScript::Action action, const engine::Vec2& p, engine::Input& input,
              int finger = 0);
    void PlayKey(InputScript::Action action, engine::Key key, engine::Input& input);

    float window_width_ = 1.0f;
    float window_height_ = 1.0f;
    float pixel_width_ = 1.0f;
    float pixel_height_ = 1.0f;
    bool mouse_down_ = false;
    std::vector<Finger> fingers_;
    std::vector<engine::Key> keys_down_;
    InputPlayer own_hands_;
    InputPlayer* hands_ = &own_hands_;
};
