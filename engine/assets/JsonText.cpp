/*
 * Reads bounded files and turns their text into JSON values, refusing what breaks the limits with
 * a reason in `error`. ReadFile and Parse stand apart: the caller passes the text from one to the
 * other. Parse checks the size, then lets Scan walk the raw text, because repeated keys can no
 * longer be seen in a parsed value, and only then runs the library's parser. Both return an empty
 * optional on failure and leave `error` untouched on success. Nothing is kept between calls.
 */
#include "engine/assets/JsonText.h"

#include <fstream>
#include <set>
#include <vector>

namespace engine {

namespace {

// The place of the next character to be read, so a fresh one already names the first character of
// the text.
struct Position {
    int line = 1;
    int column = 1;
};

std::string At(const Position& p) {
    return "line " + std::to_string(p.line) + ", column " + std::to_string(p.column);
}

// One open object or list while scanning.
struct Frame {
    bool object = false;
    // Tells a key from a string value: set by the opening brace and each comma, cleared once a key
    // is read. In {"a":"b"}, "a" is taken as a key and "b" is not.
    bool expect_key = false;
    std::map<std::string, int> keys; // key -> its line
};

// Walks the text's structure without building anything: refuses nesting past
// the limit and a key given twice in one object (a parser would keep only the
// last, silently), and notes the lines of the outermost keys. Malformed text
// is left for the parser to describe.
bool Scan(std::string_view text, std::map<std::string, int>& top_keys, std::string& error) {
    std::vector<Frame> stack;
    Position pos;
    // UTF-8 continuation bytes have 10 as their top bits and do not move the column: é is C3 A9,
    // and only C3 counts.
    const auto advance = [&](char c) {
        if (c == '\n') {
            ++pos.line;
            pos.column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++pos.column; // a column per character, not per byte of one
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Copied before advancing, so a message points at the key's opening quote rather than
            // past its end.
            const Position start = pos;
            std::string value;
            advance(c);
            std::size_t j = i + 1;
            for (; j < text.size() && text[j] != '"'; ++j) {
                // An escaped character is taken together with its backslash, so the quote in
                // "a\"b" does not end the string. Brackets and commas inside strings never reach
                // the structure checks below.
                if (text[j] == '\\' && j + 1 < text.size()) {
                    value += text[j];
                    advance(text[j]);
                    ++j;
                }
                value += text[j];
                advance(text[j]);
            }
            if (j < text.size()) {
                advance(text[j]);
            }
            // Lands on the closing quote, which the loop's own increment steps past. An
            // unterminated string puts i at the end of the text and stops the scan.
            i = j;
            if (!stack.empty() && stack.back().object && stack.back().expect_key) {
                Frame& f = stack.back();
                f.expect_key = false;
                const auto [it, fresh] = f.keys.emplace(value, start.line);
                if (!fresh) {
                    error = At(start) + ": key \"" + value +
                            "\" is given twice in one object (first on line " +
                            std::to_string(it->second) + "); only one may be";
                    return false;
                }
                if (stack.size() == 1) {
                    top_keys.emplace(value, start.line);
                }
            }
            continue;
        }
        if (c == '{' || c == '[') {
            // Tested before the push, so 64 open levels pass and the 65th opening bracket is
            // refused.
            if (static_cast<int>(stack.size()) >= JsonText::kMaxDepth) {
                error = At(pos) + ": nested deeper than " + std::to_string(JsonText::kMaxDepth) +
                        " levels";
                return false;
            }
            stack.push_back({c == '{', c == '{', {}});
        } else if ((c == '}' || c == ']') && !stack.empty()) {
            // Any closing bracket closes the innermost frame; whether the kinds match is for the
            // parser to judge.
            stack.pop_back();
        } else if (c == ',' && !stack.empty() && stack.back().object) {
            stack.back().expect_key = true;
        }
        advance(c);
    }
    return true;
}

} // namespace

std::string JsonText::Where(std::string_view text, std::size_t offset) {
    Position pos;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++pos.line;
            pos.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++pos.column;
        }
    }
    return At(pos);
}

std::optional<JsonText::Parsed> JsonText::Parse(std::string_view text, std::string& error) {
    Parsed out;
    if (text.size() > kMaxBytes) {
        error = "is " + std::to_string(text.size()) + " bytes; an asset file may be at most " +
                std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    if (!Scan(text, out.key_lines, error)) {
        return std::nullopt;
    }
    try {
        out.value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library counts the byte it stopped at; say where that is, and
        // what it found, without its own prefix.
        std::string what = e.what();
        const auto colon = what.find(": ", what.find("parse error"));
        what = colon == std::string::npos ? what : what.substr(colon + 2);
        // The library counts bytes from 1 and Where takes an offset from 0, so byte 5 becomes
        // offset 4; 0 stays 0.
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        error = Where(text, at) + ": " + what;
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A number past what a double holds: the library names the literal
        // but not where it is, so look for it.
        const std::string what = e.what();
        const auto open = what.find('\'');
        const auto close = what.rfind('\'');
        const std::string literal = open != std::string::npos && close > open
                                        ? what.substr(open + 1, close - open - 1)
                                        : "";
        const auto at = literal.empty() ? std::string_view::npos : text.find(literal);
        error = (at == std::string_view::npos ? std::string("somewhere") : Where(text, at)) +
                ": the number " + (literal.empty() ? "" : literal + " ") +
                "is too large for any field";
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> JsonText::ReadFile(const std::filesystem::path& path,
                                              std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) {
        // status follows links, while symlink_status looks at the link itself, so a broken link
        // gets its own message.
        error = std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))
                    ? "is a symbolic link that leads nowhere, or round in a loop"
                    : "cannot be read: " + ec.message();
        return std::nullopt;
    }
    // Checked before opening, since opening a pipe can block until something writes to it.
    if (!std::filesystem::is_regular_file(status)) {
        error = std::filesystem::is_directory(status)
                    ? "is a folder, not a file"
                    : "is not a regular file (a pipe, a device or a socket)";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxBytes) {
        error = "is " + std::to_string(size) + " bytes; an asset file may be at most " +
                std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    // Read no more than the limit even if the file grows while it is read.
    std::string text;
    // file_size returns the largest possible value when it fails, so that result must not reach
    // reserve.
    text.reserve(ec ? 0 : static_cast<std::size_t>(size));
    char chunk[64 * 1024];
    // The last, short read sets the stream's fail state but still delivers bytes, so the loop
    // tests gcount and not the stream. Text of exactly kMaxBytes gets one more read, which shows
    // whether the file goes on; the overshoot is at most one chunk.
    while (text.size() <= kMaxBytes && in.read(chunk, sizeof chunk).gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (text.size() > kMaxBytes) {
        error = "is more than " + std::to_string(kMaxBytes) +
                " bytes; an asset file may be at most that";
        return std::nullopt;
    }
    return text;
}

} // namespace engine
