/*
 * Turns SDL mouse, touch and key events into InputScript events and hands them to hands_, so live
 * input takes the same form as scripted input. Handle picks out the events the game uses and
 * converts their positions to pixels counted from the bottom-left. The mouse button, fingers and
 * keys now down are remembered between events, so that presses and releases pair up and ReleaseAll
 * can end whatever is still held. hands_ must be set before the first event is handled.
 */
#include "SdlInputMapper.h"

#include "MouseFinger.h"

#include <algorithm>

void SdlInputMapper::Play(InputScript::Action action, const engine::Vec2& p, engine::Input& input,
                          int finger) {
    InputScript::Event e;
    e.action = action;
    e.position = p;
    e.has_position = true;
    e.finger = finger;
    hands_->Play(e, input);
}

void SdlInputMapper::PlayKey(InputScript::Action action, engine::Key key, engine::Input& input) {
    InputScript::Event e;
    e.action = action;
    e.key = key;
    hands_->Play(e, input);
}

// Sizes are kept at 1 or more because ToScreen divides by the window size. The two sizes differ on
// high-density screens, where one window unit covers several pixels.
void SdlInputMapper::SetWindowSize(int window_width, int window_height, int pixel_width,
                                   int pixel_height) {
    window_width_ = static_cast<float>(std::max(window_width, 1));
    window_height_ = static_cast<float>(std::max(window_height, 1));
    pixel_width_ = static_cast<float>(std::max(pixel_width, 1));
    pixel_height_ = static_cast<float>(std::max(pixel_height, 1));
}

engine::Vec2 SdlInputMapper::ToScreen(float x, float y) const {
    // SDL counts rows from the top and reports whole units; the engine counts
    // from the bottom, and a unit's centre is where the pointer really is.
    const float sx = pixel_width_ / window_width_;
    // For an 800x600 window of 1600x1200 pixels both scales are 2, so the unit at (10, 0) becomes
    // (21, 1199).
    const float sy = pixel_height_ / window_height_;
    return {(x + 0.5f) * sx, pixel_height_ - (y + 0.5f) * sy};
}

// Gives nothing for a key the game has no use for. The range cases count on the engine's letters
// and digits being in unbroken order, as SDL's are.
std::optional<engine::Key> SdlInputMapper::MapKey(SDL_Keycode key) {
    using engine::Key;
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    }
    // SDL numbers the keypad's 0 after its 9, so it cannot join this range and has its own case
    // below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return static_cast<Key>(static_cast<int>(Key::Num1) + (key - SDLK_KP_1));
    }
    switch (key) {
    case SDLK_KP_0:
        return Key::Num0;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // a phone's back button
        return Key::Escape;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    default:
        return std::nullopt;
    }
}

// Gives the engine's small number for an SDL finger, which is known by its device and finger ids
// together. An unknown finger gets a new number when `create` is set, and -1 otherwise.
int SdlInputMapper::FingerId(SDL_TouchID device, SDL_FingerID finger, bool create) {
    for (const Finger& f : fingers_) {
        if (f.device == device && f.finger == finger) {
            return f.id;
        }
    }
    if (!create) {
        return -1;
    }
    // Numbering starts above the mouse's finger, so the two never share a touch. The lowest free
    // number is taken: with 1 and 3 down, the next finger is 2.
    int id = MouseFinger::kFingerId + 1;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.id == id; })) {
        ++id;
    }
    fingers_.push_back({device, finger, id});
    return id;
}

void SdlInputMapper::HandleFinger(const SDL_TouchFingerEvent& e, engine::Input& input) {
    // Touch positions are fractions of the window.
    const engine::Vec2 p(e.x * pixel_width_, (1.0f - e.y) * pixel_height_);
    switch (e.type) {
    case SDL_FINGERDOWN:
        Play(InputScript::Action::FingerDown, p, input, FingerId(e.touchId, e.fingerId, true));
        break;
    case SDL_FINGERMOTION:
        // A finger not on the list, such as one still resting on the screen after ReleaseAll, is
        // ignored until it comes down again.
        if (const int id = FingerId(e.touchId, e.fingerId, false); id >= 0) {
            Play(InputScript::Action::FingerMove, p, input, id);
        }
        break;
    case SDL_FINGERUP:
        if (const int id = FingerId(e.touchId, e.fingerId, false); id >= 0) {
            Play(InputScript::Action::FingerUp, p, input, id);
            // Removed only after its lift has been played; from here on its number can go to
            // another finger.
            std::erase_if(fingers_, [&](const Finger& f) { return f.id == id; });
        }
        break;
    default:
        break;
    }
}

// Returns true when the event was input meant for the game, even if it changed nothing, and false
// when the caller may use it for something else.
bool SdlInputMapper::Handle(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto& b = event.button;
        // SDL also reports touches as mouse events. Those are skipped here, because the finger
        // events already bring the same touch.
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) {
            return false;
        }
        const engine::Vec2 p = ToScreen(static_cast<float>(b.x), static_cast<float>(b.y));
        // A second down without an up between them, or an up whose down was never played, is
        // swallowed, so the game sees strict pairs.
        if (event.type == SDL_MOUSEBUTTONDOWN && !mouse_down_) {
            Play(InputScript::Action::Down, p, input);
            mouse_down_ = true;
        } else if (event.type == SDL_MOUSEBUTTONUP && mouse_down_) {
            Play(InputScript::Action::Up, p, input);
            mouse_down_ = false;
        }
        return true;
    }
    case SDL_MOUSEMOTION: {
        const auto& m = event.motion;
        if (m.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        Play(InputScript::Action::Move, ToScreen(static_cast<float>(m.x), static_cast<float>(m.y)),
             input);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // The reverse case: touches SDL makes up from the mouse, which the mouse cases above
        // already handle.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            return false;
        }
        HandleFinger(event.tfinger, input);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const auto key = MapKey(event.key.keysym.sym);
        if (!key) {
            return false;
        }
        // Held keys repeat on the desktop; the game wants one press.
        if (event.key.repeat != 0) {
            return true;
        }
        const bool down = event.type == SDL_KEYDOWN;
        PlayKey(down ? InputScript::Action::KeyDown : InputScript::Action::KeyUp, *key, input);
        if (down) {
            // Each key is listed once, so ReleaseAll lets it go once.
            if (std::find(keys_down_.begin(), keys_down_.end(), *key) == keys_down_.end()) {
                keys_down_.push_back(*key);
            }
        } else {
            std::erase(keys_down_, *key);
        }
        return true;
    }
    default:
        return false;
    }
}

// Ends everything still held as if the player had let go, through the same path as real events.
// Calling it with nothing held does nothing.
void SdlInputMapper::ReleaseAll(engine::Input& input) {
    if (mouse_down_) {
        Play(InputScript::Action::Up, input.mousePosition(), input);
        mouse_down_ = false;
    }
    for (const Finger& f : fingers_) {
        // The finger lifts where the input last had it. One the input no longer knows gets no lift
        // and is just forgotten with the rest.
        if (const engine::Touch* t = input.FindTouch(f.id)) {
            Play(InputScript::Action::FingerUp, t->position, input, f.id);
        }
    }
    fingers_.clear();
    for (engine::Key k : keys_down_) {
        PlayKey(InputScript::Action::KeyUp, k, input);
    }
    keys_down_.clear();
}
