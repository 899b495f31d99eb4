#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text that came from outside the game (a file's bytes, an argument) made safe
// to show in a message: control bytes and bytes that are not UTF-8 are
// written as \xNN, so a binary file cannot garble a terminal or a log line.
class OutsideText {
public:
    static std::string Escaped(std::string_view text);
};

} // namespace engine
