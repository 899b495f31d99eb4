/*
 * Reads the line-based text of input scripts and recordings into a list of events plus a header,
 * and writes single events back as lines. Load reads the file and hands it to Parse, which returns
 * at the first malformed line and checks the frame totals once the lines are in. Apply then plays
 * by game time, moving a position through the events that never goes back, so it relies on the
 * order Parse leaves them in. Format and Parse have to agree: a change to an action's line needs
 * the same change in both.
 */
#include "InputScript.h"

#include "Base64.h"
#include "GameClock.h"
#include "InputPlayer.h"

#include "engine/input/Input.h"
#include "engine/services/BoundedFile.h"
#include "engine/services/OutsideText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // tolower is undefined for negative values, which a plain char holding a non-ASCII byte
        // may be, hence the cast first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool ParseNumber(const std::string& word, double& out) {
    // The allowed characters keep out words such as "inf" and "nan" before the stream sees them.
    if (word.empty() || word.find_first_not_of("+-0123456789.eE") != std::string::npos) {
        return false;
    }
    std::istringstream in(word);
    // The classic locale keeps '.' as the decimal point whatever the global locale says.
    in.imbue(std::locale::classic());
    in >> out;
    // Reaching the end of the text proves the whole word was a number: "1.2.3" stops at the second
    // point and is refused. An overflowing value such as 1e999 fails as well.
    return !in.fail() && in.eof() && std::isfinite(out);
}

template <typename T> bool ParseInteger(const std::string& word, T& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // from_chars skips no blanks and takes no leading '+', reports a value too large for T as an
    // error, and takes a '-' only when T is signed. Comparing ptr with end refuses trailing text,
    // as in "12x".
    return ec == std::errc() && ptr == end && !word.empty();
}

std::string ShortFloat(float v) {
    char text[32];
    // Tries 6, 7, then 8 significant digits and keeps the first that reads back equal. 0.1f is
    // done at once as "0.1", while 1/60 as a float needs eight: "0.016666668".
    for (int digits = 6; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(text, nullptr) == v) {
            return text;
        }
    }
    // Nine significant digits are enough to tell any two floats apart, so this last form needs no
    // check.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

enum class HeaderLine { Build, Content, Seed, Clock, Scene, Level, File, End };

// Matches the first word of a line exactly, case included, though action words may be in any case.
// Only the first word counts: "clock WHEN" is a header line, while "3 clock WHEN" is an action at
// 3 seconds.
std::optional<HeaderLine> HeaderKey(const std::string& word) {
    static const std::pair<const char*, HeaderLine> kKeys[] = {
        {"build", HeaderLine::Build}, {"content", HeaderLine::Content},
        {"seed", HeaderLine::Seed},   {"clock", HeaderLine::Clock},
        {"scene", HeaderLine::Scene}, {"level", HeaderLine::Level},
        {"file", HeaderLine::File},   {"end", HeaderLine::End},
    };
    for (const auto& [label, key] : kKeys) {
        if (word == label) {
            return key;
        }
    }
    return std::nullopt;
}

// One line of what the run starts from; a message when it is malformed.
std::optional<std::string> ReadHeader(HeaderLine key, const std::vector<std::string>& words,
                                      InputScript::Header& header) {
    const std::string& label = words[0];
    switch (key) {
    case HeaderLine::Build:
    case HeaderLine::Content:
    case HeaderLine::Scene:
    case HeaderLine::Level:
        // Four keys share this shape. A repeated line replaces the earlier value, unlike 'file'
        // lines, which add up.
        if (words.size() != 2) {
            return "'" + label + "' wants one name";
        }
        (key == HeaderLine::Build     ? header.build
         : key == HeaderLine::Content ? header.content
         : key == HeaderLine::Scene   ? header.scene
                                      : header.level) = words[1];
        return std::nullopt;
    case HeaderLine::Seed: {
        uint32_t seed = 0;
        // Parsing straight into a uint32_t enforces the range: both "-1" and "4294967296" are
        // refused.
        if (words.size() != 2 || !ParseInteger(words[1], seed)) {
            return "'seed' wants a whole number from 0 to 4294967295";
        }
        header.seed = seed;
        return std::nullopt;
    }
    case HeaderLine::Clock: {
        const auto when = words.size() == 2 ? GameClock::Parse(words[1]) : std::nullopt;
        if (!when) {
            return "'clock' wants a time like 2026-12-24T09:45:25";
        }
        header.clock = *when;
        return std::nullopt;
    }
    case HeaderLine::End:
        return std::nullopt; // read by Parse: it closes the script
    case HeaderLine::File: {
        // A file of the data folder, by plain name only: a recording never
        // writes outside the folder it is replayed into.
        const bool plain = words.size() >= 2 && !words[1].empty() &&
                           words[1].find_first_of("/\\") == std::string::npos && words[1] != "." &&
                           words[1] != "..";
        // The exact count also refuses a name with a blank in it, since the line was split at
        // blanks and would give a fourth word.
        if (!plain || words.size() != 3) {
            return "'file' wants a plain file name and its bytes in base64 ('-' for none)";
        }
        // Stored as a name with no bytes, so a file that did not exist stays distinct from one
        // that was empty.
        if (words[2] == "-") {
            header.files.emplace_back(words[1], std::nullopt);
            return std::nullopt;
        }
        // An empty file needs a mark of its own, because empty base64 text would leave no third
        // word on the line.
        const auto bytes =
            words[2] == "." ? std::optional<std::string>("") : Base64::Decode(words[2]);
        if (!bytes) {
            return "'file' wants a plain file name and its bytes in base64 ('-' for none)";
        }
        header.files.emplace_back(words[1], *bytes);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace

std::optional<engine::Key> InputScript::KeyByName(std::string_view name) {
    using engine::Key;
    const std::string n = Lower(name);
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') {
        // Counts on the engine numbering A to Z, and below Num0 to Num9, without gaps: "c" becomes
        // Key::A + 2.
        return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    }
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (n[0] - '0'));
    }
    // Two names may stand for one key: "return" and "enter" both give Key::Enter, and KeyName
    // writes back only "enter".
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

// The inverse of KeyByName, always in lower case. A key added to one needs adding to the other, or
// a written line will not read back.
std::string InputScript::KeyName(engine::Key key) {
    using engine::Key;
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)) {
        return std::string(1, static_cast<char>('a' + (k - static_cast<int>(Key::A))));
    }
    if (k >= static_cast<int>(Key::Num0) && k <= static_cast<int>(Key::Num9)) {
        return std::string(1, static_cast<char>('0' + (k - static_cast<int>(Key::Num0))));
    }
    switch (key) {
    case Key::Space:
        return "space";
    case Key::Enter:
        return "enter";
    case Key::Escape:
        return "escape";
    case Key::Tab:
        return "tab";
    case Key::Backspace:
        return "backspace";
    case Key::Left:
        return "left";
    case Key::Right:
        return "right";
    case Key::Up:
        return "up";
    case Key::Down:
        return "down";
    default:
        // Marks a key that has no script name; KeyByName does not know this word, so Parse refuses
        // a line that holds it.
        return "?";
    }
}

std::string InputScript::Format(const Event& e) {
    // Positions and frame lengths in the fewest digits that read back as the
    // very same float; times to the microsecond, finer than any frame.
    char buffer[96];
    // With a time inside Parse's limit the text fits the buffer: "1000000000.000000" is 17
    // characters and a nine-digit float takes at most 15, so even the longest finger line stays
    // under 96.
    const auto xy = [&](const char* what) {
        std::snprintf(buffer, sizeof buffer, "%.6f %s %s %s", e.time, what,
                      ShortFloat(e.position.x).c_str(), ShortFloat(e.position.y).c_str());
        return std::string(buffer);
    };
    std::snprintf(buffer, sizeof buffer, "%.6f", e.time);
    const std::string at = buffer;
    switch (e.action) {
    case Action::Down:
        return xy("down");
    case Action::Move:
        return xy("move");
    case Action::Up:
        // An Up without a position is written without one, so that on playback it again lifts
        // where the pointer is.
        return e.has_position ? xy("up") : at + " up";
    case Action::Key:
        return at + " key " + KeyName(e.key);
    case Action::KeyDown:
        return at + " keydown " + KeyName(e.key);
    case Action::KeyUp:
        return at + " keyup " + KeyName(e.key);
    case Action::FingerDown:
    case Action::FingerMove:
    case Action::FingerUp: {
        const char* phase = e.action == Action::FingerDown   ? "down"
                            : e.action == Action::FingerMove ? "move"
                                                             : "up";
        std::snprintf(buffer, sizeof buffer, "%s finger %d %s %s %s", at.c_str(), e.finger, phase,
                      ShortFloat(e.position.x).c_str(), ShortFloat(e.position.y).c_str());
        return buffer;
    }
    case Action::Size:
        return at + " size " + std::to_string(e.width) + " " + std::to_string(e.height);
    case Action::Clock:
        return at + " clock " + GameClock::Format(e.clock);
    case Action::Frames:
        // The cast matches %llu on every platform, as uint64_t may be unsigned long on some.
        std::snprintf(buffer, sizeof buffer, "%s frames %llu %s", at.c_str(),
                      static_cast<unsigned long long>(e.frames),
                      ShortFloat(e.frame_seconds).c_str());
        return buffer;
    case Action::Reload:
        // Digest and outcome are written together or not at all, because Parse accepts 'reload'
        // with two arguments or none.
        if (e.content.empty() || e.outcome == Outcome::Unsaid) {
            return at + " reload";
        }
        return at + " reload " + e.content +
               (e.outcome == Outcome::Applied ? " applied" : " refused");
    case Action::Away:
        return at + " away";
    case Action::Tap:
        return at + " tap " + e.target;
    }
    return at;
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
        // Cut before the line is split, so '#' ends the line wherever it stands, even inside a
        // name.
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
        // Blank and comment lines were skipped above, so they may still follow 'end'; a second
        // 'end' may not.
        if (script.end_frames_) {
            return fail("a line after 'end', which closes a recording");
        }
        if (words[0] == "end") {
            uint64_t frames = 0;
            if (words.size() != 2 || !ParseInteger(words[1], frames)) {
                return fail("'end' wants the number of frames the recording played");
            }
            script.end_frames_ = frames;
            continue;
        }
        // Tested before the line is read further, so the list never grows past the limit.
        if (script.events_.size() >= kMaxActions) {
            return fail("more than " + std::to_string(kMaxActions) +
                        " actions, more than any script or recording holds");
        }
        // A fresh event for each line: fields the action does not set keep their defaults, such as
        // has_position being false.
        Event e;
        if (const auto header = HeaderKey(words[0])) {
            if (auto err = ReadHeader(*header, words, script.header_)) {
                return fail(*err);
            }
            continue;
        }
        // Bounded, so that every time writes back in a line of its own: past
        // a few hundred digits a formatted line would be cut short.
        if (!ParseNumber(words[0], e.time) || e.time < 0.0 || e.time > kMaxTime) {
            return fail("expected a time in seconds (from 0 to " +
                        std::to_string(static_cast<int64_t>(kMaxTime)) + "), not '" + words[0] +
                        "'");
        }
        // Guards words[1] below, which a line holding only a time does not have.
        if (words.size() < 2) {
            return fail("expected an action after the time");
        }
        const std::string action = Lower(words[1]);
        // Words after the time and the action. Each branch checks this count before it indexes
        // words[2] or beyond.
        const size_t args = words.size() - 2;
        // Reads X and Y from words[at] and words[at + 1]; the caller has to have checked that both
        // exist. Returns the message on failure, or nothing once the position is stored.
        const auto read_position = [&](size_t at) -> std::optional<std::string> {
            double x = 0.0, y = 0.0;
            // Held as floats: a position past a float's range would be written
            // back as "inf", which no script reads.
            const auto fits = [](double v) { return std::isfinite(static_cast<float>(v)); };
            if (!ParseNumber(words[at], x) || !ParseNumber(words[at + 1], y) || !fits(x) ||
                !fits(y)) {
                return fail("'" + action + "' wants X Y in pixels, not '" + words[at] + " " +
                            words[at + 1] + "'");
            }
            e.position = {static_cast<float>(x), static_cast<float>(y)};
            e.has_position = true;
            return std::nullopt;
        };
        if (action == "down" || action == "move") {
            if (args != 2) {
                return fail("'" + action + "' wants X Y");
            }
            if (auto err = read_position(2)) {
                return *err;
            }
            e.action = action == "down" ? Action::Down : Action::Move;
        } else if (action == "up") {
            if (args != 0 && args != 2) {
                return fail("'up' wants nothing or X Y");
            }
            // With no arguments has_position stays false, which tells InputPlayer to lift where
            // the pointer already is.
            if (args == 2) {
                if (auto err = read_position(2)) {
                    return *err;
                }
            }
            e.action = Action::Up;
        } else if (action == "key" && args == 1 && Lower(words[2]) == "f5") {
            // F5 is the front end's, not the game's: it reloads the design.
            e.action = Action::Reload;
        } else if (action == "key" || action == "keydown" || action == "keyup") {
            if (args != 1) {
                return fail("'" + action + "' wants one key name");
            }
            const auto key = KeyByName(words[2]);
            if (!key) {
                return fail("unknown key '" + words[2] +
                            "' (letters, digits, space, enter, escape, tab, backspace, "
                            "left, right, up, down; 'key f5' reloads the design)");
            }
            e.key = *key;
            e.action = action == "key"       ? Action::Key
                       : action == "keydown" ? Action::KeyDown
                                             : Action::KeyUp;
        } else if (action == "finger") {
            // The phase is looked up only when all four arguments are there; otherwise words[3]
            // might not exist. The empty phase then goes no further, as the count test below fails
            // first.
            const std::string phase = args == 4 ? Lower(words[3]) : std::string();
            if (args != 4 || !ParseInteger(words[2], e.finger) || e.finger < 1 ||
                (phase != "down" && phase != "move" && phase != "up")) {
                return fail("'finger' wants N (from 1), down, move or up, and X Y");
            }
            if (auto err = read_position(4)) {
                return *err;
            }
            e.action = phase == "down"   ? Action::FingerDown
                       : phase == "move" ? Action::FingerMove
                                         : Action::FingerUp;
        } else if (action == "size") {
            // Reading into int refuses fractions and values past its range, and the lower bounds
            // refuse zero and negative sizes.
            if (args != 2 || !ParseInteger(words[2], e.width) ||
                !ParseInteger(words[3], e.height) || e.width < 1 || e.height < 1) {
                return fail("'size' wants a width and a height in whole pixels");
            }
            e.action = Action::Size;
        } else if (action == "clock") {
            const auto when = args == 1 ? GameClock::Parse(words[2]) : std::nullopt;
            if (!when) {
                return fail("'clock' wants a time like 2026-12-24T09:45:25");
            }
            e.clock = *when;
            e.action = Action::Clock;
        } else if (action == "frames") {
            double seconds = 0.0;
            // A count of 0 has to be refused: NextFrame takes one off the count as soon as it
            // loads it, and an unsigned 0 would wrap round to a huge number. A length of 0 seconds
            // is allowed.
            if (args != 2 || !ParseInteger(words[2], e.frames) || e.frames == 0 ||
                !ParseNumber(words[3], seconds) || seconds < 0.0 || seconds > 3600.0) {
                return fail("'frames' wants a count above 0 and each frame's length in "
                            "seconds");
            }
            e.frame_seconds = static_cast<float>(seconds);
            e.action = Action::Frames;
            // One such line switches the whole script to frame-by-frame play, wherever in the file
            // it stands.
            script.follows_frames_ = true;
        } else if (action == "reload") {
            const std::string outcome = args == 2 ? Lower(words[3]) : std::string();
            // The digest is compared as written, so only lower-case hex digits pass, while the
            // outcome word may be in any case.
            const bool digest = args == 2 && !words[2].empty() &&
                                words[2].find_first_not_of("0123456789abcdef") == std::string::npos;
            if (args != 0 && (!digest || (outcome != "applied" && outcome != "refused"))) {
                return fail("'reload' wants nothing, or the content's digest and 'applied' or "
                            "'refused'");
            }
            e.action = Action::Reload;
            if (args == 2) {
                e.content = words[2];
                e.outcome = outcome == "applied" ? Outcome::Applied : Outcome::Refused;
            }
        } else if (action == "tap") {
            if (args != 1) {
                return fail("'tap' wants the name of what to tap");
            }
            e.target = words[2];
            e.action = Action::Tap;
        } else if (action == "away") {
            if (args != 0) {
                return fail("'away' wants nothing");
            }
            e.action = Action::Away;
        } else {
            return fail("unknown action '" + words[1] +
                        "' (down, move, up, key, keydown, keyup, tap, finger, size, clock, "
                        "frames, reload, away)");
        }
        // Reached only when the line passed its checks; a failing one has already returned and the
        // script is dropped.
        script.events_.push_back(e);
    }
    // A recording names the build that made it; cut before its first frames
    // line, it is still one, with no frames left to play.
    if (!script.header_.build.empty()) {
        script.follows_frames_ = true;
    }
    // A recording's last line says how many frames it played: without it the
    // file was cut short, and with another count lines were lost.
    if (script.end_frames_ && !script.follows_frames_ && *script.end_frames_ != 0) {
        return std::string(name) + ": 'end' closes a recording, and this script has no frames";
    }
    if (script.follows_frames_) {
        // The sum is over the counts, not the lines: "frames 100 0.016" and "frames 20 0.02" agree
        // with 'end 120', and 'end 121' is refused. Without an 'end' line nothing is compared, and
        // cutShort() reports it instead.
        uint64_t frames = 0;
        for (const Event& e : script.events_) {
            if (e.action == Action::Frames) {
                frames += e.frames;
            }
        }
        if (script.end_frames_ && *script.end_frames_ != frames) {
            return std::string(name) + ": the recording is damaged: it says it played " +
                   std::to_string(*script.end_frames_) + " frames but holds " +
                   std::to_string(frames);
        }
    }
    // Lines need not be in time order; actions at the same time keep theirs. A
    // recording is already in order, and its frames decide, not its times.
    if (!script.follows_frames_) {
        // TakeDue stops at the first event that is not yet due, so an early action left behind a
        // later one would be held back until that one's time came.
        std::stable_sort(script.events_.begin(), script.events_.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
    }
    return script;
}

std::variant<InputScript, std::string> InputScript::Load(const std::string& path) {
    auto read = engine::BoundedFile::Read(path, kMaxFileSize, "input script");
    // No bytes means the read failed, and its error text is passed on as the result in place of a
    // script.
    if (!read.bytes) {
        return engine::OutsideText::Escaped(read.error);
    }
    // The path serves as the name, so a message begins with the path and the line number.
    auto parsed = Parse(*read.bytes, path);
    if (auto* message = std::get_if<std::string>(&parsed)) {
        // The words quoted back come from the file, which may be anything.
        *message = engine::OutsideText::Escaped(*message);
    }
    return parsed;
}

// Call this once every frame, even when nothing is due, because it is also what lets go of keys
// pressed by a Key action.
void InputScript::Apply(double now, engine::Input& input, InputPlayer& player) {
    // Has to come before the new actions: a key played at now = 1.0 stays down through that frame
    // and goes up in the next call, say at 1.016. The other way round it would be released before
    // the game saw it.
    player.BeginFrame(input);
    TakeDue(now, [&](const Event& e) { player.Play(e, input); });
}
