#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads design files as JSON within bounds no file can take the game past:
// a size, a depth of nesting, and one value per key. Everything refused is
// said with the line and column where it is, as a designer's editor counts
// them (from 1).
class JsonText {
public:
    // The largest asset file read; the game's biggest is a few kilobytes.
    static constexpr std::uintmax_t kMaxBytes = 4u * 1024u * 1024u;
    // Deeper than any design needs, and far short of what would exhaust the
    // stack of the code that copies and walks a value.
    static constexpr int kMaxDepth = 64;

    struct Parsed {
        nlohmann::json value;
        // The line of each key of the outermost object, for messages about
        // a field.
        std::map<std::string, int> key_lines;
    };

    // `text` as JSON, or nothing with `error` set ("line 3, column 7: ...").
    static std::optional<Parsed> Parse(std::string_view text, std::string& error);

    // The whole of a file no larger than kMaxBytes, or nothing with `error`
    // set: what the file is when it is not a readable regular file.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                               std::string& error);

    // "line 3, column 7" for the byte at `offset` of `text`.
    static std::string Where(std::string_view text, std::size_t offset);
};

} // namespace engine
