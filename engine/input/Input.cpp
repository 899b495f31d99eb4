/*
 * Holds the current state of mouse, keys and fingers beside the edges gathered since the last
 * EndFrame. Calls that write run between frames, and EndFrame clears the edges once the frame has
 * read them. One finger at a time may also drive the mouse, and it does so until it lifts.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

const Touch* Input::FindTouch(int id) const {
    // A finger lifted and put down again between two frames is listed twice; the
    // one still down is the one callers mean.
    const Touch* lifted = nullptr;
    for (const Touch& t : touches_) {
        if (t.id == id) {
            if (t.phase != TouchPhase::Ended) {
                return &t;
            }
            lifted = &t;
        }
    }
    return lifted;
}

Touch* Input::FindLiveTouch(int id) {
    for (Touch& t : touches_) {
        if (t.id == id && t.phase != TouchPhase::Ended) {
            return &t;
        }
    }
    return nullptr;
}

void Input::SetScreenSize(int width, int height) {
    screen_width_ = std::max(width, 1);
    screen_height_ = std::max(height, 1);
}

void Input::SetMouseButton(bool held) {
    if (held == mouse_held_) {
        return;
    }
    // A press and release between two frames sets both edges while held ends false, so a quick
    // click still shows.
    mouse_held_ = held;
    (held ? mouse_went_down_ : mouse_went_up_) = true;
}

void Input::SetKey(Key key, bool held) {
    if (key == Key::Count || keys_held_.test(Index(key)) == held) {
        return;
    }
    keys_held_.set(Index(key), held);
    (held ? keys_went_down_ : keys_went_up_).set(Index(key));
}

void Input::TouchBegan(int id, const Vec2& position) {
    if (FindLiveTouch(id)) {
        TouchMoved(id, position);
        return;
    }
    // A lifted finger of the same id stays listed with Ended for this frame, so
    // its release is not lost to the new touch.
    touches_.push_back(Touch{id, position, Vec2(0.0f), TouchPhase::Began});
    // Fingers already down do not take over the mouse when the driving one lifts; only a new touch
    // can.
    if (touches_drive_mouse_ && !mouse_finger_ && !mouse_held_) {
        mouse_finger_ = id;
        mouse_position_ = position;
        SetMouseButton(true);
    }
}

void Input::TouchMoved(int id, const Vec2& position) {
    Touch* t = FindLiveTouch(id);
    if (!t) {
        return;
    }
    // Moves add up within a frame: x going 10, 14, 11 leaves a delta of 1.
    t->delta += position - t->position;
    t->position = position;
    // Began stays Began, so a move before the frame reads it does not hide the start.
    if (t->phase == TouchPhase::Stationary) {
        t->phase = TouchPhase::Moved;
    }
    if (mouse_finger_ == id) {
        mouse_position_ = position;
    }
}

void Input::TouchEnded(int id, const Vec2& position) {
    Touch* t = FindLiveTouch(id);
    if (!t) {
        return;
    }
    t->delta += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
    if (mouse_finger_ == id) {
        mouse_finger_.reset();
        mouse_position_ = position;
        SetMouseButton(false);
    }
}

void Input::EndFrame() {
    mouse_went_down_ = false;
    mouse_went_up_ = false;
    keys_went_down_.reset();
    keys_went_up_.reset();
    went_away_ = false;
    // Lifted fingers must go before the loop, which would turn Ended into Stationary and make them
    // live again.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vec2(0.0f);
    }
}

} // namespace engine
