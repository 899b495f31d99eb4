#pragma once

#include "engine/math/MathUtil.h"

#include <cstdint>
#include <string>

namespace engine {

// What the interface batcher needs from a backend's texture page: where each
// sprite and glyph sits in it, and the fonts' measures. Glyph sizes are in
// raster pixels, y up from the baseline.
class InterfaceAtlas {
public:
    // Texture coordinates of a picture's bottom-left and top-right corners.
    struct Uv {
        Vec2 bottom_left{0.0f};
        Vec2 top_right{0.0f};
        // A nine-slice frame (SpritePixels::border): the border as a fraction
        // of the picture's width and height, and the interface units it is
        // drawn at; zero for a picture stretched whole.
        Vec2 border{0.0f};
        float border_units = 0.0f;
    };
    struct FontMetrics {
        float ascent = 0.0f;      // baseline to the top of the tallest letters
        float descent = 0.0f;     // baseline down to the bottom of the lowest, positive
        float line_height = 0.0f; // baseline to baseline
    };
    struct Glyph {
        float advance = 0.0f;
        bool has_picture = false; // a space moves the pen and draws nothing
        Vec2 min{0.0f};           // the picture's corners around the pen on the baseline
        Vec2 max{0.0f};
        Uv uv;
    };

    virtual ~InterfaceAtlas() = default;

    // The raster size drawn for text `pixel_size` pixels tall: one of a small
    // set, so texts that grow and shrink in animations share their glyphs.
    static int RasterSize(float pixel_size);

    // False when the font cannot be had at all; an unknown name gives the default.
    virtual bool Font(const std::string& font, int raster, FontMetrics& out) = 0;
    // False when the glyph cannot be drawn (the batcher skips it).
    virtual bool GlyphFor(const std::string& font, int raster, char32_t code, Glyph& out) = 0;
    virtual float Kerning(const std::string& font, int raster, char32_t previous,
                          char32_t code) = 0;
    // False for a sprite that is not registered.
    virtual bool Sprite(const std::string& name, Uv& out) = 0;
    // A spot of plain white, for rectangles of a colour.
    virtual Uv White() = 0;
    // Changes when earlier answers' coordinates stop being valid (the page was
    // cleared to make room).
    virtual uint64_t generation() const = 0;
};

} // namespace engine
