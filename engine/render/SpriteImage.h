#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A picture for interface images: straight (not premultiplied) RGBA, four bytes
// a pixel, top row first.
struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool valid() const {
        return width > 0 && height > 0 &&
               rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
};

} // namespace engine
