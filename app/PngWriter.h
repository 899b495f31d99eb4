#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes pictures as PNG files.
class PngWriter {
public:
    // `rgba` holds width * height pixels, four bytes each, top row first. On
    // failure returns false with the reason.
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba, std::string& error);
};
