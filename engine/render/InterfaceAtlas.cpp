#include "engine/render/InterfaceAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

int InterfaceAtlas::RasterSize(float pixel_size) {
    // Exact sizes where a pixel shows, coarser steps as letters grow; beyond
    // the largest, glyphs are scaled up, which big titles bear well.
    const int p = std::clamp(static_cast<int>(std::lround(pixel_size)), 4, 1000);
    if (p <= 24) {
        return p;
    }
    if (p <= 48) {
        return (p + 1) / 2 * 2;
    }
    if (p <= 96) {
        return (p + 2) / 4 * 4;
    }
    return std::min((p + 4) / 8 * 8, 160);
}

} // namespace engine
