#include "engine/render/InterfaceBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Clip rectangles of "no clip" are huge; kept finite so the GPU compares sane
// numbers.
constexpr float kFarEdge = 1e7f;

Vec2 Mix(const Vec2& a, const Vec2& b, const Vec2& t) {
    return a + (b - a) * t;
}

// A button's own image shows its state: darker while held down, faded and
// greyed while it cannot be used, as players expect of a touch screen.
Vec4 ButtonTint(const Image& image, Vec4 colour) {
    const Button* button = image.gameObject().GetComponent<Button>();
    if (!button || !button->enabled()) {
        return colour;
    }
    if (!button->IsInteractable()) {
        return Vec4(Vec3(colour) * 0.78f, colour.a * 0.5f);
    }
    if (button->pressed()) {
        return Vec4(Vec3(colour) * 0.78f, colour.a);
    }
    return colour;
}

} // namespace

std::u32string InterfaceBatcher::DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            code = c;
        } else if ((c & 0xE0) == 0xC0) {
            code = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07;
            extra = 3;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool ok = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (cc & 0xC0) == 0x80;
            code = (code << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // A broken sequence costs one replacement mark, not the rest of the text.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::vector<InterfaceBatcher::Line>
InterfaceBatcher::Wrap(const std::u32string& text, float max_width,
                       const std::function<float(char32_t, char32_t)>& advance) {
    const auto measure = [&](const std::u32string& s) {
        float w = 0.0f;
        for (size_t i = 0; i < s.size(); ++i) {
            w += advance(i ? s[i - 1] : 0, s[i]);
        }
        return w;
    };
    std::vector<Line> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        const std::u32string paragraph = text.substr(start, end - start);
        // Words break only at spaces; a word wider than the rectangle keeps its
        // own line and runs over, rather than being split mid-word.
        Line line;
        size_t w = 0;
        bool any = false;
        while (w <= paragraph.size()) {
            const size_t sp = std::min(paragraph.find(U' ', w), paragraph.size());
            const std::u32string word = paragraph.substr(w, sp - w);
            const std::u32string candidate = any ? line.text + U' ' + word : word;
            const float width = measure(candidate);
            if (!any || max_width <= 0.0f || width <= max_width) {
                line.text = candidate;
                line.width = width;
            } else {
                lines.push_back(line);
                line.text = word;
                line.width = measure(word);
            }
            any = true;
            w = sp + 1;
        }
        lines.push_back(line);
        if (end >= text.size()) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

void InterfaceBatcher::Build(const std::vector<UIDrawItem>& items, InterfaceAtlas& atlas) {
    // If the atlas page had to be cleared part-way, what was already emitted
    // points at pictures that are gone: build again on the fresh page.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint64_t generation = atlas.generation();
        BuildOnce(items, atlas);
        if (atlas.generation() == generation) {
            return;
        }
    }
}

void InterfaceBatcher::BuildOnce(const std::vector<UIDrawItem>& items, InterfaceAtlas& atlas) {
    vertices_.clear();
    indices_.clear();
    for (const UIDrawItem& d : items) {
        if (d.colour.a <= 0.0f || !d.graphic) {
            continue;
        }
        const Rect c = d.clip;
        const Vec4 clip(std::max(c.min.x, -kFarEdge), std::max(c.min.y, -kFarEdge),
                        std::min(c.max.x, kFarEdge), std::min(c.max.y, kFarEdge));
        if (clip.x >= clip.z || clip.y >= clip.w) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(d.graphic)) {
            AddImage(d, *image, clip, atlas);
        } else if (const auto* text = dynamic_cast<const Text*>(d.graphic)) {
            AddText(d, *text, clip, atlas);
        }
    }
}

uint32_t InterfaceBatcher::AddVertex(const UIDrawItem& d, const Vec2& plane, const Vec2& uv,
                                     const Vec4& colour, const Vec4& clip) {
    const glm::vec3 s = d.to_screen * glm::vec3(plane, 1.0f);
    vertices_.push_back({Vec2(s), uv, colour, clip});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void InterfaceBatcher::AddQuad(const UIDrawItem& d, const Vec2& min, const Vec2& max,
                               const Vec2& uv_min, const Vec2& uv_max, const Vec4& colour,
                               const Vec4& clip) {
    const uint32_t a = AddVertex(d, min, uv_min, colour, clip);
    const uint32_t b = AddVertex(d, {max.x, min.y}, {uv_max.x, uv_min.y}, colour, clip);
    const uint32_t c = AddVertex(d, max, uv_max, colour, clip);
    const uint32_t e = AddVertex(d, {min.x, max.y}, {uv_min.x, uv_max.y}, colour, clip);
    indices_.insert(indices_.end(), {a, b, c, a, c, e});
}

void InterfaceBatcher::AddImage(const UIDrawItem& d, const Image& image, const Vec4& clip,
                                InterfaceAtlas& atlas) {
    if (d.rect.empty()) {
        return;
    }
    InterfaceAtlas::Uv uv = atlas.White();
    if (!image.sprite.empty() && !atlas.Sprite(image.sprite, uv)) {
        if (warned_sprites_.insert(image.sprite).second) {
            Services::Log().Write("interface: no sprite named '" + image.sprite +
                                  "'; drawing a plain rectangle in its place");
        }
        uv = atlas.White();
    }
    if (image.fill_method != Image::FillMethod::None && image.fillAmount() <= 0.0f) {
        return;
    }
    if (image.fill_method == Image::FillMethod::Radial360 && image.fillAmount() < 1.0f) {
        AddRadial(d, image, uv, clip);
        return;
    }
    const Rect shown = image.FilledRect(d.rect);
    const Vec2 t0 = (shown.min - d.rect.min) / d.rect.size();
    const Vec2 t1 = (shown.max - d.rect.min) / d.rect.size();
    AddQuad(d, shown.min, shown.max, Mix(uv.bottom_left, uv.top_right, t0),
            Mix(uv.bottom_left, uv.top_right, t1), ButtonTint(image, d.colour), clip);
}

void InterfaceBatcher::AddRadial(const UIDrawItem& d, const Image& image,
                                 const InterfaceAtlas::Uv& uv, const Vec4& clip) {
    // A fan from the centre whose rim follows the rectangle's edge: corners are
    // rim points of their own, so the fan covers exactly the swept part.
    const Rect& r = d.rect;
    const Vec2 centre = r.centre();
    const Vec2 half = r.size() * 0.5f;
    const float pi = std::numbers::pi_v<float>;
    float start = 0.0f; // radians, 0 along +x, counter-clockwise
    switch (image.fill_origin) {
    case Image::FillOrigin::Right:
        start = 0.0f;
        break;
    case Image::FillOrigin::Top:
        start = pi * 0.5f;
        break;
    case Image::FillOrigin::Left:
        start = pi;
        break;
    case Image::FillOrigin::Bottom:
        start = pi * 1.5f;
        break;
    }
    const float sweep = 2.0f * pi * image.fillAmount() * (image.fill_clockwise ? -1.0f : 1.0f);
    const auto rim = [&](float angle) {
        const Vec2 dir(std::cos(angle), std::sin(angle));
        const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
        const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
        return centre + dir * std::min(tx, ty);
    };
    std::vector<float> angles{start};
    const float corner = std::atan2(half.y, half.x);
    const float corners[4] = {corner, pi - corner, pi + corner, 2.0f * pi - corner};
    // Corners strictly inside the sweep, in sweep order.
    std::vector<float> inside;
    for (int turn = -1; turn <= 1; ++turn) {
        for (float c : corners) {
            const float a = c + 2.0f * pi * static_cast<float>(turn);
            const float t = (a - start) / sweep;
            if (t > 0.0f && t < 1.0f) {
                inside.push_back(a);
            }
        }
    }
    std::sort(inside.begin(), inside.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(start + sweep);

    const auto uv_at = [&](const Vec2& p) {
        return Mix(uv.bottom_left, uv.top_right, (p - r.min) / r.size());
    };
    const Vec4 colour = ButtonTint(image, d.colour);
    const uint32_t hub = AddVertex(d, centre, uv_at(centre), colour, clip);
    uint32_t prev = 0;
    for (size_t i = 0; i < angles.size(); ++i) {
        const Vec2 p = rim(angles[i]);
        const uint32_t v = AddVertex(d, p, uv_at(p), colour, clip);
        if (i > 0) {
            indices_.insert(indices_.end(), {hub, prev, v});
        }
        prev = v;
    }
}

void InterfaceBatcher::AddText(const UIDrawItem& d, const Text& text, const Vec4& clip,
                               InterfaceAtlas& atlas) {
    if (text.text.empty() || text.font_size <= 0) {
        return;
    }
    // Screen pixels per unit of the rectangle's plane.
    const float scale = glm::length(Vec2(d.to_screen[0]));
    const float pixel_size = static_cast<float>(text.font_size) * scale;
    if (!(pixel_size >= 1.0f)) {
        return;
    }
    const int raster = InterfaceAtlas::RasterSize(pixel_size);
    InterfaceAtlas::FontMetrics metrics;
    if (!atlas.Font(text.font, raster, metrics)) {
        return;
    }
    // Plane units per raster pixel.
    const float unit = static_cast<float>(text.font_size) / static_cast<float>(raster);
    const std::u32string codes = DecodeUtf8(text.text);
    const auto advance = [&](char32_t previous, char32_t code) {
        InterfaceAtlas::Glyph g;
        if (!atlas.GlyphFor(text.font, raster, code, g)) {
            return 0.0f;
        }
        const float kern = previous ? atlas.Kerning(text.font, raster, previous, code) : 0.0f;
        return (g.advance + kern) * unit;
    };
    const std::vector<Line> lines = Wrap(codes, d.rect.width(), advance);

    using A = Text::Alignment;
    const A a = text.alignment;
    const int column = (a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft)         ? 0
                       : (a == A::UpperCenter || a == A::MiddleCenter || a == A::LowerCenter) ? 1
                                                                                              : 2;
    const int row = (a == A::UpperLeft || a == A::UpperCenter || a == A::UpperRight)      ? 0
                    : (a == A::MiddleLeft || a == A::MiddleCenter || a == A::MiddleRight) ? 1
                                                                                          : 2;
    const float line_height = metrics.line_height * unit;
    const float block = line_height * static_cast<float>(lines.size());
    float top = d.rect.max.y;
    if (row == 1) {
        top = d.rect.centre().y + block * 0.5f;
    } else if (row == 2) {
        top = d.rect.min.y + block;
    }
    const float ascent = metrics.ascent * unit;
    // Space a font adds between lines is split above and below each line, so a
    // single centred line sits in the middle of its rectangle.
    const float lead =
        std::max(line_height - (metrics.ascent + metrics.descent) * unit, 0.0f) * 0.5f;

    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        float pen = d.rect.min.x;
        if (column == 1) {
            pen = d.rect.centre().x - line.width * 0.5f;
        } else if (column == 2) {
            pen = d.rect.max.x - line.width;
        }
        const float baseline = top - static_cast<float>(i) * line_height - lead - ascent;
        for (size_t k = 0; k < line.text.size(); ++k) {
            const char32_t code = line.text[k];
            InterfaceAtlas::Glyph g;
            if (!atlas.GlyphFor(text.font, raster, code, g)) {
                continue;
            }
            if (k > 0) {
                pen += atlas.Kerning(text.font, raster, line.text[k - 1], code) * unit;
            }
            if (g.has_picture) {
                const Vec2 origin(pen, baseline);
                AddQuad(d, origin + g.min * unit, origin + g.max * unit, g.uv.bottom_left,
                        g.uv.top_right, d.colour, clip);
            }
            pen += g.advance * unit;
        }
    }
}

} // namespace engine
