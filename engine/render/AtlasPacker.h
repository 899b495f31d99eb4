#pragma once

#include <optional>

namespace engine {

// Places rectangles in a square texture page in shelves: rows as tall as the
// tallest entry put on them. Entries are never moved; when the page is full
// the owner resets it and packs again what it still needs.
class AtlasPacker {
public:
    struct Slot {
        int x, y, width, height;
    };

    explicit AtlasPacker(int size, int padding = 1) : size_(size), padding_(padding) {}

    // Room for a width x height entry, or none when it does not fit any more.
    std::optional<Slot> Insert(int width, int height);
    void Reset();

    int size() const { return size_; }

private:
    int size_;
    int padding_;
    int shelf_y_ = 0;      // top of the open shelf
    int shelf_height_ = 0; // height of the open shelf
    int cursor_x_ = 0;     // next free x on the open shelf
};

} // namespace engine
