// libFuzzer target for recordings (--input of a --record file): the same
// parser, given what follows a recording's header, so that every input is
// read as a recording, frame by frame. A recording that parses has frames
// adding up to its `end` line when it has one, says it was cut short when it
// has none, and plays every action and frame it holds.
#include "InputScript.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

namespace {

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = "build fuzz\ncontent fuzz\nscene Start\n";
    text.append(reinterpret_cast<const char*>(data), size);
    auto parsed = InputScript::Parse(text, "fuzz.rec");
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        if (message->rfind("fuzz.rec", 0) != 0) {
            Finding("a refusal that names no recording: " + *message);
        }
        return 0;
    }
    InputScript& script = std::get<InputScript>(parsed);
    if (!script.followsFrames()) {
        Finding("a recording not played frame by frame");
    }
    uint64_t recorded = 0;
    for (const InputScript::Event& e : script.events()) {
        if (e.action == InputScript::Action::Frames) {
            recorded += e.frames;
        }
    }
    // As the parser reads lines: up to a '#', split at white space.
    bool ends = false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first;
        ends = ends || ((words >> first) && first == "end");
    }
    if (script.cutShort() == ends) {
        Finding(ends ? "a closed recording taken as cut short" : "a cut recording taken as whole");
    }
    // Every frame, when there are few enough to play here.
    if (recorded > 100000) {
        return 0;
    }
    uint64_t frames = 0;
    size_t actions = 0;
    while (script.NextFrame([&](const InputScript::Event&) { ++actions; })) {
        ++frames;
    }
    size_t lines = 0;
    for (const InputScript::Event& e : script.events()) {
        lines += e.action != InputScript::Action::Frames;
    }
    if (frames != recorded || actions != lines || !script.finished()) {
        Finding("a replay did not play what the recording holds");
    }
    return 0;
}
