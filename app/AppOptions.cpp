/*
 * Turns the command line into an AppOptions value, or into a message about the first thing wrong
 * with it. Parse walks the arguments once from left to right, filling a local AppOptions that
 * starts from the header's defaults, and returns at the first mistake, so a half-filled set never
 * reaches the caller. The helpers above it accept a number only when the whole text is one. Rules
 * about two flags together wait until the loop is over, because flags may come in any order. Usage
 * is text kept by hand, so a new flag has to be added in both places.
 */
#include "AppOptions.h"

#include "GameClock.h"
#include "autoplay/Skill.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

// The type of `out` sets the range: for a uint32_t, "4294967296" fails as out of range and "-1"
// fails because from_chars takes no minus sign for unsigned types. Comparing `ptr` with `end`
// refuses trailing text, but "12x" has by then put 12 in `out`, so callers must look at the result
// before the value.
template <typename T> bool ParseInteger(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseSeconds(std::string_view text, double& out) {
    // from_chars for doubles is not in every standard library this builds with.
    const std::string s(text);
    // Letting through only digits and dots rules out signs, spaces and exponents such as "1e3"
    // before the stream sees them.
    if (s.empty() || s.find_first_not_of("0123456789.") != std::string::npos) {
        return false;
    }
    std::istringstream in(s);
    // With the classic locale the dot is the decimal point, whatever global locale is set.
    in.imbue(std::locale::classic());
    in >> out;
    // Reaching the end of the text shows that all of it was read: "1.2.3" passes the character
    // check, but the stream stops at the second dot and the text is refused. Zero is refused as
    // well.
    return !in.fail() && in.eof() && std::isfinite(out) && out > 0.0;
}

bool ParseSize(std::string_view text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    // Splitting at the first 'x' makes "540x960" 540 by 960, while "540x960x2" leaves "960x2" for
    // the height, which ParseInteger refuses. Negative numbers do parse as int, and the lower
    // bound turns them away. `w` and `h` may be changed even when the answer is false.
    return ParseInteger(text.substr(0, x), w) && ParseInteger(text.substr(x + 1), h) && w >= 16 &&
           h >= 16 && w <= 8192 && h <= 8192;
}

} // namespace

std::variant<AppOptions, std::string> AppOptions::Parse(std::span<const std::string_view> args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view flag = args[i];
        // Fetches the flag's value, or says that it is missing.
        std::string_view value;
        // Moves the loop's own index past the value, so the value isn't read as a flag next. It
        // takes the next argument whatever it looks like: in "--seed --stats" the value is
        // "--stats", which then fails as a number.
        const auto need_value = [&]() -> bool {
            if (i + 1 >= args.size()) {
                return false;
            }
            value = args[++i];
            return true;
        };
        const auto missing = [&] { return std::string(flag) + " needs a value"; };
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a mistake elsewhere on the line gives its message
            // instead of the options.
            o.help = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--events") {
            o.events = true;
        } else if (flag == "--stats") {
            o.stats = true;
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--skill") {
            if (!need_value()) {
                return missing();
            }
            // ParseSkill serves only as a check here; the options keep the name as text.
            if (!autoplay::ParseSkill(value)) {
                return "--skill wants novice, casual, expert or idle, not '" + std::string(value) +
                       "'";
            }
            o.skill = std::string(value);
            // `skill` has a default, so its value can't tell whether the flag was given; the check
            // after the loop needs to know.
            o.skill_given = true;
        } else if (flag == "--clock") {
            if (!need_value()) {
                return missing();
            }
            o.clock = GameClock::Parse(value);
            if (!o.clock) {
                return "--clock wants a local time like 2026-12-24T09:45:25, not '" +
                       std::string(value) + "'";
            }
        } else if (flag == "--overwrite") {
            o.overwrite = true;
        } else if (flag == "--no-vsync") {
            o.vsync = false;
        } else if (flag == "--seconds") {
            double s = 0.0;
            if (!need_value()) {
                return missing();
            }
            if (!ParseSeconds(value, s)) {
                return "--seconds wants a positive number of seconds, not '" + std::string(value) +
                       "'";
            }
            o.seconds = s;
        } else if (flag == "--frames") {
            uint64_t n = 0;
            if (!need_value()) {
                return missing();
            }
            if (!ParseInteger(value, n) || n == 0) {
                return "--frames wants a whole number of frames above 0, not '" +
                       std::string(value) + "'";
            }
            o.frames = n;
        } else if (flag == "--seed") {
            uint32_t n = 0;
            if (!need_value()) {
                return missing();
            }
            // Zero is a valid seed, told apart from no seed by the optional being set.
            if (!ParseInteger(value, n)) {
                return "--seed wants a whole number from 0 to " +
                       std::to_string(std::numeric_limits<uint32_t>::max()) + ", not '" +
                       std::string(value) + "'";
            }
            o.seed = n;
        } else if (flag == "--scene") {
            // need_value must run first, as it fills `value`. An empty argument counts as missing.
            if (!need_value() || value.empty()) {
                return missing();
            }
            o.scene = std::string(value);
            o.scene_given = true;
        } else if (flag == "--level") {
            if (!need_value() || value.empty()) {
                return missing();
            }
            o.level = std::string(value);
        } else if (flag == "--input" || flag == "--screenshot" || flag == "--data-dir" ||
                   flag == "--record" || flag == "--content") {
            if (!need_value() || value.empty()) {
                return missing();
            }
            // The last branch is the fallback: a flag added to the condition above but not to this
            // chain would write its value into `content_dir`.
            std::string& target = flag == "--input"        ? o.input_file
                                  : flag == "--screenshot" ? o.screenshot_file
                                  : flag == "--record"     ? o.record_file
                                  : flag == "--data-dir"   ? o.data_dir
                                                           : o.content_dir;
            target = std::string(value);
        } else if (flag == "--size") {
            if (!need_value()) {
                return missing();
            }
            // Writes straight into the options; on failure the whole of `o` is dropped with the
            // return.
            if (!ParseSize(value, o.width, o.height)) {
                return "--size wants WIDTHxHEIGHT in pixels, each from 16 to 8192, not '" +
                       std::string(value) + "'";
            }
        } else {
            return "unknown option '" + std::string(flag) + "'";
        }
    }
    // An empty `level` means the flag wasn't given, since empty values are refused above. Naming
    // the default scene outright still counts as a clash.
    if (!o.level.empty() && o.scene_given) {
        return "--level chooses where the game starts: it cannot go with --scene";
    }
    if (o.skill_given && !o.autoplay) {
        return "--skill says how well the bot plays: it goes with --autoplay";
    }
    return o;
}

std::string AppOptions::Usage(std::string_view program) {
    std::string u = "Usage: " + std::string(program) + " [options]\n";
    // The line break right after the opening bracket is part of the text and leaves a blank line
    // under the usage line. Defaults such as 540x960 are written out here and must follow the
    // header's constants.
    u += R"(
Options:
  --headless          no window and no sound device; frames run at a fixed
                      60 per second of game time, as fast as the machine goes
  --seconds S         stop after S seconds of game time
  --frames N          stop after N frames
  --seed N            seed the game's random numbers (0 to 4294967295)
  --scene NAME        start in scene NAME instead of "Start"
  --level ID          start in the level ID (a file of the Levels assets) as
                      the map enters it: its heist first when it has one
  --input FILE        play the timed finger and key script in FILE (or replay
                      a recording)
  --record FILE       write what is played to FILE, as a script that replays it
                      frame by frame
  --autoplay          the game plays itself (seeded by --seed)
  --skill LEVEL       how well it plays: novice, casual or expert (default), or
                      idle (clears panels and heists, leaves the run alone)
  --clock WHEN        the wall clock at the start, like 2026-12-24T09:45:25;
                      it runs on with game time
  --screenshot FILE   write the last frame to FILE as a PNG
  --overwrite         let --screenshot and --record replace a file that is not
                      a picture or recording of the game's (never one of the
                      data folder's)
  --events            print each scene load, analytics event and reminder change
                      on stdout
  --stats             print frame counts, frame times and draw calls at exit
  --data-dir DIR      keep saved data in DIR instead of the user's data folder
  --content DIR       read the game's content from DIR (default: the content
                      folder beside the program, else the source tree)
  --size WxH          window size in pixels (default 540x960)
  --no-vsync          do not wait for the display between frames
  --help              show this text

Keys: F11 or Alt+Enter toggles fullscreen. F5 reloads the design assets and
template tuning from disk and restarts the scene. The mouse is the finger.
)";
    return u;
}
