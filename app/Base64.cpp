/*
 * Converts between raw bytes and base64 text by way of a 24-bit group that holds three bytes or
 * four 6-bit digits. Encode fills up a short last group with zero bits and marks it with '=';
 * Decode counts those marks to know how many bytes to drop.
 */
#include "Base64.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) {
            // The cast stops a byte of 0x80 or more from being sign-extended over the rest of the
            // group.
            group = group << 8 | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        }
        for (size_t k = 0; k < 4; ++k) {
            // n bytes need n + 1 digits. The single byte "M" (0x4D) makes the group 0x4D0000,
            // whose first digits are 19 and 16, giving "TQ==".
            out += k <= n ? kAlphabet[group >> (18 - 6 * k) & 63] : '=';
        }
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        size_t pad = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding only at the very end, and at most two.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
                group <<= 6;
                continue;
            }
            const int v = ValueOf(c);
            // Once padding has begun no digit may follow, so "TQ=A" is refused.
            if (v < 0 || pad > 0) {
                return std::nullopt;
            }
            group = group << 6 | static_cast<uint32_t>(v);
        }
        for (size_t k = 0; k < 3 - pad; ++k) {
            out += static_cast<char>(group >> (16 - 8 * k) & 0xff);
        }
    }
    return out;
}
