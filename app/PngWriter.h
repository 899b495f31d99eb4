#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes pictures as PNG files.
class PngWriter {
public:
    // Every picture the game writes says so in a text chunk right after its
    // header, here, so that the game can tell its own pictures from others.
    static constexpr std::string_view kMark{"tEXtSoftware\0getaway", 20};
    static constexpr size_t kMarkOffset = 8 + 25 + 4;

    // `rgba` holds width * height pixels, four bytes each, top row first. On
    // failure returns false with the reason.
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba, std::string& error);
};
