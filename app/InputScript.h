#pragma once

#include "engine/input/Key.h"
#include "engine/math/MathUtil.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Input;
}

// A timed list of finger and key actions read from a text file, played into the
// input state as game time reaches each one. One action a line:
//
//   <seconds> down X Y     finger (and mouse button) down at pixel X, Y
//   <seconds> move X Y     the finger (or the hovering mouse) moves to X, Y
//   <seconds> up [X Y]     the finger lifts, where it is or at X, Y
//   <seconds> key NAME     a key goes down, and up again one frame later
//   <seconds> keydown NAME
//   <seconds> keyup NAME
//
// Positions are pixels from the bottom-left corner of the screen, as the game
// reads them. '#' starts a comment; blank lines are skipped.
class InputScript {
public:
    enum class Action { Down, Move, Up, Key, KeyDown, KeyUp };
    struct Event {
        double time = 0.0;
        Action action = Action::Down;
        engine::Vec2 position{0.0f};
        bool has_position = false;
        engine::Key key = engine::Key::Space;
    };

    // The script, or "<name>:<line>: what is wrong".
    static std::variant<InputScript, std::string> Parse(std::string_view text,
                                                        std::string_view name);
    static std::variant<InputScript, std::string> Load(const std::string& path);

    // Key names as written in scripts ("a", "space", "escape", "1"...).
    static std::optional<engine::Key> KeyByName(std::string_view name);

    // Writes every action due at `now` (seconds of game time), and the key
    // releases left over from the previous call, into the input.
    void Apply(double now, engine::Input& input);

    const std::vector<Event>& events() const { return events_; }
    bool finished() const { return next_ >= events_.size() && pending_up_.empty(); }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
    std::vector<engine::Key> pending_up_;
    bool finger_down_ = false;
    engine::Vec2 pointer_{0.0f};
};
