#include "InputScript.h"

#include "MouseFinger.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>

namespace {

// Game time is a sum of float frame steps; an action written for 1.0 s should
// not slip a frame because the sum reached 0.99999994.
constexpr double kTimeTolerance = 1e-4;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool ParseNumber(const std::string& word, double& out) {
    if (word.empty() || word.find_first_not_of("+-0123456789.") != std::string::npos) {
        return false;
    }
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    in >> out;
    return !in.fail() && in.eof() && std::isfinite(out);
}

} // namespace

std::optional<engine::Key> InputScript::KeyByName(std::string_view name) {
    using engine::Key;
    const std::string n = Lower(name);
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') {
        return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    }
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (n[0] - '0'));
    }
    static const std::pair<const char*, Key> kNamed[] = {
        {"space", Key::Space},         {"enter", Key::Enter},
        {"return", Key::Enter},        {"escape", Key::Escape},
        {"esc", Key::Escape},          {"tab", Key::Tab},
        {"backspace", Key::Backspace}, {"left", Key::Left},
        {"right", Key::Right},         {"up", Key::Up},
        {"down", Key::Down},
    };
    for (const auto& [label, key] : kNamed) {
        if (n == label) {
            return key;
        }
    }
    return std::nullopt;
}

std::variant<InputScript, std::string> InputScript::Parse(std::string_view text,
                                                          std::string_view name) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto fail = [&](const std::string& what) {
            return std::string(name) + ":" + std::to_string(number) + ": " + what;
        };
        if (const size_t hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) {
            words.push_back(w);
        }
        if (words.empty()) {
            continue;
        }
        Event e;
        if (!ParseNumber(words[0], e.time) || e.time < 0.0) {
            return fail("expected a time in seconds, not '" + words[0] + "'");
        }
        if (words.size() < 2) {
            return fail("expected an action after the time");
        }
        const std::string action = Lower(words[1]);
        const size_t args = words.size() - 2;
        const auto read_position = [&]() -> std::optional<std::string> {
            double x = 0.0, y = 0.0;
            if (!ParseNumber(words[2], x) || !ParseNumber(words[3], y)) {
                return fail("'" + action + "' wants X Y in pixels, not '" + words[2] + " " +
                            words[3] + "'");
            }
            e.position = {static_cast<float>(x), static_cast<float>(y)};
            e.has_position = true;
            return std::nullopt;
        };
        if (action == "down" || action == "move") {
            if (args != 2) {
                return fail("'" + action + "' wants X Y");
            }
            if (auto err = read_position()) {
                return *err;
            }
            e.action = action == "down" ? Action::Down : Action::Move;
        } else if (action == "up") {
            if (args != 0 && args != 2) {
                return fail("'up' wants nothing or X Y");
            }
            if (args == 2) {
                if (auto err = read_position()) {
                    return *err;
                }
            }
            e.action = Action::Up;
        } else if (action == "key" || action == "keydown" || action == "keyup") {
            if (args != 1) {
                return fail("'" + action + "' wants one key name");
            }
            const auto key = KeyByName(words[2]);
            if (!key) {
                return fail("unknown key '" + words[2] +
                            "' (letters, digits, space, enter, escape, tab, backspace, "
                            "left, right, up, down)");
            }
            e.key = *key;
            e.action = action == "key"       ? Action::Key
                       : action == "keydown" ? Action::KeyDown
                                             : Action::KeyUp;
        } else {
            return fail("unknown action '" + words[1] + "' (down, move, up, key, keydown, keyup)");
        }
        script.events_.push_back(e);
    }
    // Lines need not be in time order; actions at the same time keep theirs.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return script;
}

std::variant<InputScript, std::string> InputScript::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return "cannot read the input script '" + path + "'";
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

void InputScript::Apply(double now, engine::Input& input) {
    for (engine::Key k : pending_up_) {
        input.SetKey(k, false);
    }
    pending_up_.clear();
    while (next_ < events_.size() && events_[next_].time <= now + kTimeTolerance) {
        const Event& e = events_[next_++];
        if (e.has_position) {
            pointer_ = e.position;
        }
        switch (e.action) {
        case Action::Down:
            MouseFinger::Down(input, pointer_);
            finger_down_ = true;
            break;
        case Action::Move:
            MouseFinger::Move(input, pointer_, finger_down_);
            break;
        case Action::Up:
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
        }
    }
}
