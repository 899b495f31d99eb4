#pragma once

#include "engine/core/DateTime.h"
#include "engine/input/Key.h"
#include "engine/math/MathUtil.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class Input;
}

class InputPlayer;

// A timed list of finger and key actions read from a text file, played into the
// input state as game time reaches each one. One action a line:
//
//   <seconds> down X Y     finger (and mouse button) down at pixel X, Y
//   <seconds> move X Y     the finger (or the hovering mouse) moves to X, Y
//   <seconds> up [X Y]     the finger lifts, where it is or at X, Y
//   <seconds> key NAME     a key goes down, and up again one frame later
//   <seconds> tap NAME     the finger goes down on what is called NAME, and up
//                          one frame later: a button or other element of the
//                          interface (its name, or the end of its path,
//                          "ShopPanel/Buy"), else a thing of the world, where
//                          it shows on the screen
//   <seconds> keydown NAME
//   <seconds> keyup NAME
//   <seconds> finger N down|move|up X Y   a further finger (N from 1) on a touch screen
//   <seconds> size W H     the screen becomes W x H pixels
//   <seconds> clock WHEN   the wall clock reads WHEN (2026-12-24T09:45:25.1234567)
//   <seconds> frames N DT  the next N frames each last DT seconds
//   <seconds> reload [DIGEST applied|refused]
//                          the design assets and tuning are read again from disk
//                          (F5 in the window; `key f5` in a script says the same);
//                          a recording adds the digest of the content it read
//                          and whether the game took it
//
// and, without a time, what the run starts from:
//
//   build ID  content ID  seed N  clock WHEN  scene NAME  level ID
//   file NAME BASE64     (or '-' for no such file, '.' for an empty one)
//
// A recording's last line is `end N`, the number of frames it played: one
// without it was cut short (cutShort()), and one whose frames add up to
// another number lost lines and is refused.
//
// A recording (--record) is such a script: its `frames` lines say how long
// each frame was, and a script that has them is played frame by frame, each
// action before the frame it was recorded in, rather than by time.
//
// Positions are pixels from the bottom-left corner of the screen, as the game
// reads them. '#' starts a comment; blank lines are skipped.
class InputScript {
public:
    enum class Action {
        Down,
        Move,
        Up,
        Key,
        KeyDown,
        KeyUp,
        FingerDown,
        FingerMove,
        FingerUp,
        Size,
        Clock,
        Frames,
        Reload,
        Away, // the window went away (minimised, hidden, lost focus)
        Tap,  // the finger goes down on something named, and up a frame later
    };
    // What became of a reload, when a recording says.
    enum class Outcome { Unsaid, Applied, Refused };
    struct Event {
        double time = 0.0;
        Action action = Action::Down;
        engine::Vec2 position{0.0f};
        bool has_position = false;
        engine::Key key = engine::Key::Space;
        int finger = 0;                    // FingerDown, FingerMove, FingerUp
        int width = 0, height = 0;         // Size
        engine::DateTime clock;            // Clock
        uint64_t frames = 0;               // Frames: how many ...
        float frame_seconds = 0.0f;        // ... and how long each
        std::string content;               // Reload: the digest of the content it read ...
        Outcome outcome = Outcome::Unsaid; // ... and what became of it
        std::string target;                // Tap: the name of what is tapped
    };
    // What a recorded run started from.
    struct Header {
        std::string build;
        std::string content;
        std::optional<uint32_t> seed;
        std::optional<engine::DateTime> clock;
        std::string scene;
        std::string level; // entered as the map enters it, instead of the scene
        // Files of the data folder: name, and bytes or nothing when there was none.
        std::vector<std::pair<std::string, std::optional<std::string>>> files;
    };

    // The script, or "<name>:<line>: what is wrong".
    static std::variant<InputScript, std::string> Parse(std::string_view text,
                                                        std::string_view name);
    // Reads the file first, bounded: only a regular file of at most
    // kMaxFileSize bytes (a recording of hours in a window).
    static std::variant<InputScript, std::string> Load(const std::string& path);
    static constexpr size_t kMaxFileSize = 32u << 20;
    // Lines are small and actions are not: a bound on them bounds the memory.
    static constexpr size_t kMaxActions = 1'000'000;
    // Some thirty years of game time: no run comes near it.
    static constexpr double kMaxTime = 1e9;

    // Key names as written in scripts ("a", "space", "escape", "1"...).
    static std::optional<engine::Key> KeyByName(std::string_view name);
    static std::string KeyName(engine::Key key);
    // One script line for `e` (its time included), as Parse reads it back.
    static std::string Format(const Event& e);

    // Starts a frame of `player` and plays every action due at `now` (seconds
    // of game time) through it.
    void Apply(double now, engine::Input& input, InputPlayer& player);
    // Hands every action due at `now` to `play`, in script order.
    template <typename Play> void TakeDue(double now, Play&& play);

    // For a script played frame by frame: hands `play` the actions before the
    // next frame and gives that frame's length, or nothing when the frames are
    // over.
    template <typename Play> std::optional<float> NextFrame(Play&& play);

    bool followsFrames() const { return follows_frames_; }
    // A recording without its closing `end` line: played as far as it goes.
    bool cutShort() const { return follows_frames_ && !end_frames_; }
    const Header& header() const { return header_; }
    const std::vector<Event>& events() const { return events_; }
    bool finished() const { return next_ >= events_.size() && frames_left_ == 0; }

private:
    static constexpr double kTimeTolerance = 1e-4;

    std::vector<Event> events_;
    Header header_;
    bool follows_frames_ = false;
    std::optional<uint64_t> end_frames_;
    size_t next_ = 0;
    uint64_t frames_left_ = 0; // of the `frames` line being played
    float frame_seconds_ = 0.0f;
};

template <typename Play> void InputScript::TakeDue(double now, Play&& play) {
    // Game time is a sum of float frame steps; an action written for 1.0 s
    // should not slip a frame because the sum reached 0.99999994.
    while (next_ < events_.size() && events_[next_].time <= now + kTimeTolerance) {
        play(events_[next_++]);
    }
}

template <typename Play> std::optional<float> InputScript::NextFrame(Play&& play) {
    if (frames_left_ == 0) {
        while (next_ < events_.size() && events_[next_].action != Action::Frames) {
            play(events_[next_++]);
        }
        if (next_ >= events_.size()) {
            return std::nullopt;
        }
        frames_left_ = events_[next_].frames;
        frame_seconds_ = events_[next_].frame_seconds;
        ++next_;
    }
    --frames_left_;
    return frame_seconds_;
}
