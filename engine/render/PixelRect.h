#pragma once

#include <algorithm>

namespace engine {

// A rectangle of whole pixels, origin bottom-left as a framebuffer's, from
// (x0, y0) up to but not including (x1, y1). Empty when it holds no pixel.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    static PixelRect Whole(int width, int height) { return {0, 0, width, height}; }

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return std::max(x1 - x0, 0); }
    int height() const { return std::max(y1 - y0, 0); }
    long area() const { return static_cast<long>(width()) * height(); }

    // The smallest rectangle holding both.
    PixelRect United(const PixelRect& o) const {
        if (o.empty()) {
            return *this;
        }
        if (empty()) {
            return o;
        }
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    bool Overlaps(const PixelRect& o) const {
        return std::max(x0, o.x0) < std::min(x1, o.x1) && std::max(y0, o.y0) < std::min(y1, o.y1);
    }
    PixelRect Clipped(int width, int height) const {
        PixelRect r{std::max(x0, 0), std::max(y0, 0), std::min(x1, width), std::min(y1, height)};
        return r.empty() ? PixelRect{} : r;
    }
    bool operator==(const PixelRect&) const = default;
};

} // namespace engine
