#include "GlesInterfaceAtlas.h"

#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

GlesInterfaceAtlas::~GlesInterfaceAtlas() {
    glDeleteTextures(1, &texture_);
}

bool GlesInterfaceAtlas::Init(std::string& warning) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Clear();
    fonts_ok_ = fonts_.Init(warning);
    return true;
}

void GlesInterfaceAtlas::Clear() {
    // The page is wiped to clear texels: a new texture's contents are
    // undefined and a refilled page keeps its old pictures, and the filtered
    // edge of every glyph and sprite samples the packer's padding around it,
    // which would show slivers of whatever lay there (ticks beside letters).
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    GLfloat clear_colour[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear_colour);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLuint wipe = 0;
    glGenFramebuffers(1, &wipe);
    glBindFramebuffer(GL_FRAMEBUFFER, wipe);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glDeleteFramebuffers(1, &wipe);
    glClearColor(clear_colour[0], clear_colour[1], clear_colour[2], clear_colour[3]);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    }

    ++uploads_;
    packer_.Reset();
    sprites_.clear();
    glyphs_.clear();
    ++generation_;
    engine::SpritePixels white;
    white.width = white.height = 4;
    white.rgba.assign(4 * 4 * 4, 255);
    Place(white, white_);
    // Sample the middle of the white spot, well away from its neighbours.
    const engine::Vec2 mid = (white_.bottom_left + white_.top_right) * 0.5f;
    white_ = {mid, mid};
}

bool GlesInterfaceAtlas::Place(const engine::SpritePixels& image, Uv& out) {
    // A picture whose bytes do not match its size would be read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        return false;
    }
    auto slot = packer_.Insert(image.width, image.height);
    if (!slot) {
        return false;
    }
    // Stored as the display shows it (encoded from linear light) and then
    // premultiplied, so drawing a texel is one multiply by the vertex colour
    // (encoded likewise): encoding a product is the product of the encodings.
    static const std::array<float, 256> kEncoded = [] {
        std::array<float, 256> t{};
        for (size_t i = 0; i < t.size(); ++i) {
            t[i] = std::pow(static_cast<float>(i) / 255.0f, 1.0f / 2.2f);
        }
        return t;
    }();
    std::vector<uint8_t> premultiplied(image.rgba.size());
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        for (size_t k = 0; k < 3; ++k) {
            premultiplied[i + k] = static_cast<uint8_t>(
                std::lround(kEncoded[image.rgba[i + k]] * static_cast<float>(a)));
        }
        premultiplied[i + 3] = static_cast<uint8_t>(a);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x, slot->y, image.width, image.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, premultiplied.data());
    ++uploads_;
    // The picture's first row is its top, uploaded at the slot's lowest row.
    const float s = 1.0f / static_cast<float>(kPageSize);
    out.bottom_left = {static_cast<float>(slot->x) * s,
                       static_cast<float>(slot->y + image.height) * s};
    out.top_right = {static_cast<float>(slot->x + image.width) * s,
                     static_cast<float>(slot->y) * s};
    out.border = engine::Vec2(0.0f);
    out.border_units = 0.0f;
    if (image.border > 0 && image.border_units > 0.0f && 2 * image.border < image.width &&
        2 * image.border < image.height) {
        out.border = {static_cast<float>(image.border) / static_cast<float>(image.width),
                      static_cast<float>(image.border) / static_cast<float>(image.height)};
        out.border_units = image.border_units;
    }
    return true;
}

bool GlesInterfaceAtlas::Sprite(const std::string& name, Uv& out) {
    if (engine::SpriteLibrary::revision() != library_revision_) {
        // Sprites were registered or replaced: what the page holds may be stale.
        library_revision_ = engine::SpriteLibrary::revision();
        Clear();
    }
    if (const auto it = sprites_.find(name); it != sprites_.end()) {
        out = it->second;
        return true;
    }
    const engine::SpritePixels* pixels = engine::SpriteLibrary::Find(name);
    if (!pixels) {
        return false;
    }
    if (!Place(*pixels, out)) {
        Clear();
        if (!Place(*pixels, out)) {
            return false; // broken, or larger than the whole page
        }
    }
    sprites_[name] = out;
    return true;
}

bool GlesInterfaceAtlas::Font(const std::string& font, int raster, FontMetrics& out) {
    TTF_Font* f = fonts_ok_ ? fonts_.Get(font, raster) : nullptr;
    if (!f) {
        return false;
    }
    out.ascent = static_cast<float>(TTF_FontAscent(f));
    out.descent = static_cast<float>(-TTF_FontDescent(f));
    out.line_height = static_cast<float>(TTF_FontLineSkip(f));
    return true;
}

float GlesInterfaceAtlas::Kerning(const std::string& font, int raster, char32_t previous,
                                  char32_t code) {
    TTF_Font* f = fonts_ok_ ? fonts_.Get(font, raster) : nullptr;
    return f ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, previous, code)) : 0.0f;
}

bool GlesInterfaceAtlas::GlyphFor(const std::string& font, int raster, char32_t code, Glyph& out) {
    const auto key = std::make_tuple(font, raster, code);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) {
        out = it->second;
        return true;
    }
    TTF_Font* f = fonts_ok_ ? fonts_.Get(font, raster) : nullptr;
    if (!f) {
        return false;
    }
    if (!TTF_GlyphIsProvided32(f, code)) {
        code = U'?';
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, code, &minx, &maxx, &miny, &maxy, &advance) != 0) {
        return false;
    }
    Glyph g;
    g.advance = static_cast<float>(advance);
    if (maxx > minx && maxy > miny) {
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, code, SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba =
            rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(rendered);
        if (!rgba) {
            return false;
        }
        engine::SpritePixels picture;
        picture.width = rgba->w;
        picture.height = rgba->h;
        picture.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            std::copy(row, row + rgba->w * 4,
                      picture.rgba.begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        // The rendered cell has the baseline `ascent` rows from its top, and
        // starts left of the pen by whatever the glyph reaches back.
        const float left = static_cast<float>(std::min(minx, 0));
        const float top = static_cast<float>(TTF_FontAscent(f));
        g.has_picture = true;
        g.min = {left, top - static_cast<float>(picture.height)};
        g.max = {left + static_cast<float>(picture.width), top};
        if (!Place(picture, g.uv)) {
            // The page is full: start it afresh; the batcher sees the new
            // generation and lays everything out again.
            Clear();
            if (!Place(picture, g.uv)) {
                return false;
            }
        }
    }
    glyphs_[key] = g;
    out = g;
    return true;
}
