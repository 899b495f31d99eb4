/*
 * Packs by moving a cursor along one open shelf and starting the next where that one ends; earlier
 * shelves are not revisited until Reset.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace engine {

std::optional<AtlasPacker::Slot> AtlasPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const int w = width + padding_;
    const int h = height + padding_;
    if (w > size_ || h > size_) {
        return std::nullopt;
    }
    if (cursor_x_ + w > size_) {
        shelf_y_ += shelf_height_;
        shelf_height_ = 0;
        cursor_x_ = 0;
    }
    // Size 64, shelf at 50: a 15-high entry with padding 1 reaches 66 and fails.
    if (shelf_y_ + h > size_) {
        return std::nullopt;
    }
    const Slot slot{cursor_x_, shelf_y_, width, height};
    cursor_x_ += w;
    shelf_height_ = std::max(shelf_height_, h);
    return slot;
}

void AtlasPacker::Reset() {
    shelf_y_ = 0;
    shelf_height_ = 0;
    cursor_x_ = 0;
}

} // namespace engine
