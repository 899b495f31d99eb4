// libFuzzer target for the input script parser (--input), which reads files a
// player or a tester hands the game. Any bytes must parse or be refused with
// a message that names the line, without a crash, a hang or a runaway
// allocation; a script that parses must format back to lines that parse to
// the same lines again, and play through to its end.
#include "InputScript.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

namespace {

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::string Lines(const InputScript& script) {
    std::string out;
    for (const InputScript::Event& e : script.events()) {
        out += InputScript::Format(e);
        out += '\n';
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = InputScript::Parse(text, "fuzz");
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        if (message->rfind("fuzz", 0) != 0) {
            Finding("a refusal that names no script: " + *message);
        }
        return 0;
    }
    InputScript& script = std::get<InputScript>(parsed);
    if (script.events().size() > InputScript::kMaxActions) {
        Finding("more actions than the limit");
    }
    // Formatting is a fixed point after one round: times are written to the
    // microsecond, everything else exactly.
    const std::string once = Lines(script);
    auto again = InputScript::Parse(once, "again");
    if (!std::holds_alternative<InputScript>(again)) {
        Finding("formatted lines do not parse: " + std::get<std::string>(again));
    }
    auto third = InputScript::Parse(Lines(std::get<InputScript>(again)), "third");
    if (!std::holds_alternative<InputScript>(third) ||
        Lines(std::get<InputScript>(third)) != Lines(std::get<InputScript>(again))) {
        Finding("formatting does not settle");
    }
    // Played as the game plays it, a bounded number of frames.
    size_t played = 0;
    const auto count = [&](const InputScript::Event&) { ++played; };
    if (script.followsFrames()) {
        for (int frame = 0; frame < 100000 && script.NextFrame(count); ++frame) {
        }
    } else {
        script.TakeDue(std::numeric_limits<double>::infinity(), count);
        if (played != script.events().size()) {
            Finding("a script's actions were not all played");
        }
    }
    return 0;
}
