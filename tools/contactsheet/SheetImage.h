#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An RGB picture in memory: read from a PNG, scaled into a cell of a larger
// one, labelled, and written back out.
class SheetImage {
public:
    SheetImage() = default;
    SheetImage(int width, int height, uint32_t rgb);

    // Reads an 8-bit RGB or RGBA PNG (alpha dropped). On failure returns false
    // and says why in `error`, leaving the picture as it was.
    bool Read(const std::string& path, std::string& error);
    bool Write(const std::string& path, std::string& error) const;

    int width() const { return width_; }
    int height() const { return height_; }

    // Draws `source` scaled (box-filtered, aspect kept) to fit a w x h cell at
    // x, y, centred in it.
    void Place(const SheetImage& source, int x, int y, int w, int h);
    // Text in the label font, `scale` screen pixels to a font pixel.
    void Label(const std::string& text, int x, int y, int scale, uint32_t rgb);
    void Fill(int x, int y, int w, int h, uint32_t rgb);

private:
    void Set(int x, int y, uint32_t rgb);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_; // RGB rows, top first
};
