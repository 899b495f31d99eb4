#pragma once

#include <optional>
#include <string>
#include <string_view>

// The standard base64 alphabet with padding, for carrying a file's bytes on one
// line of a text file.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // The bytes, or nothing when the text is not base64.
    static std::optional<std::string> Decode(std::string_view text);
};
