#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/MathUtil.h"

#include <bitset>
#include <optional>
#include <vector>

namespace engine {

// The player's hands as the game sees them during one frame: the primary mouse
// button, the mouse position, the fingers on the screen, the keys, and the
// screen size. Positions are pixels with the origin at the bottom-left corner.
//
// A front end (or a test script) writes events as they arrive, between frames;
// the World reads them during its next Step and, at the very end of that Step,
// calls EndFrame, so every "went down/up" edge and every lifted finger is
// reported in exactly one frame however the writer paces itself.
//
// As on a phone, the first finger also drives the mouse: it moves the pointer,
// holds the button while it is down, and lifting it reports a mouse-up in the
// same frame as the finger's Ended phase. Game code that reads only the mouse
// therefore works with fingers too.
class Input {
public:
    static constexpr int kDefaultScreenWidth = 1080;
    static constexpr int kDefaultScreenHeight = 1920;

    // Reading: what game code asks during a frame.
    bool mouseHeld() const { return mouse_held_; }
    bool mouseWentDown() const { return mouse_went_down_; }
    bool mouseWentUp() const { return mouse_went_up_; }
    const Vec2& mousePosition() const { return mouse_position_; }

    // Fingers in the order they touched down.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The finger with this id that is still down (or lifting this frame), or null.
    const Touch* FindTouch(int id) const;

    bool keyHeld(Key k) const { return keys_held_.test(Index(k)); }
    bool keyWentDown(Key k) const { return keys_went_down_.test(Index(k)); }
    bool keyWentUp(Key k) const { return keys_went_up_.test(Index(k)); }

    // The window was minimised, hidden or lost focus since the last frame (a
    // phone's app going to the background): the game holds its run for the
    // player's return.
    bool wentAway() const { return went_away_; }

    int screenWidth() const { return screen_width_; }
    int screenHeight() const { return screen_height_; }
    Vec2 screenSize() const {
        return {static_cast<float>(screen_width_), static_cast<float>(screen_height_)};
    }

    // Writing: events from the front end or a script, in the order they happened.
    // A size below one pixel (a minimised window) is kept at one, so the
    // divisions that map pixels to screen fractions stay finite.
    void SetScreenSize(int width, int height);
    void SetMousePosition(const Vec2& position) { mouse_position_ = position; }
    // Records an edge only when the state changes, so repeated writes are harmless.
    void SetMouseButton(bool held);
    void SetKey(Key key, bool held);
    void SetAway() { went_away_ = true; }

    // A finger id already down is moved rather than doubled; moves and lifts of an
    // unknown id are ignored, since a front end may lose events across focus changes.
    void TouchBegan(int id, const Vec2& position);
    void TouchMoved(int id, const Vec2& position);
    void TouchEnded(int id, const Vec2& position);

    // Whether the first finger drives the mouse (on by default, as on a phone).
    void SetTouchesDriveMouse(bool on) { touches_drive_mouse_ = on; }
    bool touchesDriveMouse() const { return touches_drive_mouse_; }

    // Closes the frame: edges clear, lifted fingers leave, the rest settle to
    // Stationary until they move again. The World calls this at the end of Step.
    void EndFrame();

private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    Touch* FindLiveTouch(int id);

    int screen_width_ = kDefaultScreenWidth;
    int screen_height_ = kDefaultScreenHeight;

    Vec2 mouse_position_{0.0f};
    bool mouse_held_ = false;
    bool mouse_went_down_ = false;
    bool mouse_went_up_ = false;

    std::vector<Touch> touches_;
    bool touches_drive_mouse_ = true;
    std::optional<int> mouse_finger_; // the finger now driving the mouse

    std::bitset<kKeyCount> keys_held_;
    std::bitset<kKeyCount> keys_went_down_;
    std::bitset<kKeyCount> keys_went_up_;
    bool went_away_ = false;
};

} // namespace engine
