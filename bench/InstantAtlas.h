#pragma once

#include "engine/render/InterfaceAtlas.h"

#include <string>

namespace bench {

// A glyph page that answers at once, so a figure is the layout's own cost.
class InstantAtlas : public engine::InterfaceAtlas {
public:
    bool Font(const std::string&, int, FontMetrics& out) override {
        out = {30.0f, 8.0f, 40.0f};
        return true;
    }
    bool GlyphFor(const std::string&, int, char32_t code, Glyph& out) override {
        out.advance = 20.0f;
        out.has_picture = code != U' ';
        out.max = {18.0f, 30.0f};
        return true;
    }
    float Kerning(const std::string&, int, char32_t, char32_t) override { return 0.0f; }
    bool Sprite(const std::string&, Uv&) override { return true; }
    Uv White() override { return {}; }
    uint64_t generation() const override { return 0; }
};

} // namespace bench
