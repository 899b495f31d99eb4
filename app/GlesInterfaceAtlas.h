#pragma once

#include "TtfFontSet.h"

#include "engine/render/AtlasPacker.h"
#include "engine/render/InterfaceAtlas.h"
#include "engine/ui/SpriteLibrary.h"

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <tuple>

// The interface's one texture page: sprites from the sprite library and glyphs
// rendered by SDL2_ttf, packed as they are first asked for. When the page
// fills up it is cleared and refilled with what is still in use.
class GlesInterfaceAtlas : public engine::InterfaceAtlas {
public:
    static constexpr int kPageSize = 2048;

    GlesInterfaceAtlas() = default;
    ~GlesInterfaceAtlas() override;
    GlesInterfaceAtlas(const GlesInterfaceAtlas&) = delete;
    GlesInterfaceAtlas& operator=(const GlesInterfaceAtlas&) = delete;

    // Needs a current context. Without fonts the atlas still draws images and
    // reports why texts will not show in `warning`.
    bool Init(std::string& warning);
    GLuint texture() const { return texture_; }

    bool Font(const std::string& font, int raster, FontMetrics& out) override;
    bool GlyphFor(const std::string& font, int raster, char32_t code, Glyph& out) override;
    float Kerning(const std::string& font, int raster, char32_t previous, char32_t code) override;
    bool Sprite(const std::string& name, Uv& out) override;
    Uv White() override { return white_; }
    uint64_t generation() const override { return generation_; }
    // Changes whenever any texel of the page does.
    uint64_t uploads() const { return uploads_; }

private:
    // Packs and uploads a straight-alpha picture, stored premultiplied so that
    // filtering never bleeds the colour of transparent pixels into edges.
    bool Place(const engine::SpritePixels& image, Uv& out);
    void Clear();

    GLuint texture_ = 0;
    engine::AtlasPacker packer_{kPageSize};
    uint64_t generation_ = 0;
    uint64_t uploads_ = 0;
    Uv white_;
    TtfFontSet fonts_;
    bool fonts_ok_ = false;
    uint64_t library_revision_ = 0;
    std::map<std::string, Uv> sprites_;
    std::map<std::tuple<std::string, int, char32_t>, Glyph> glyphs_;
};
