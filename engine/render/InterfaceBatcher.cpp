#include "engine/render/InterfaceBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace engine {

namespace {

// Clip rectangles of "no clip" are huge; kept finite so the GPU compares sane
// numbers.
constexpr float kFarEdge = 1e7f;

// Blends per axis, so a fraction of a picture maps to its place on the page: corners (0.2, 0.4)
// and (0.6, 0.8) with t (0.5, 0) give (0.4, 0.4).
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
    // Tested before pressed, so a button that cannot be used looks faded even while held. Opaque
    // white becomes 0.78 grey at half alpha.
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
    DecodeUtf8(text, out);
    return out;
}

void InterfaceBatcher::DecodeUtf8(const std::string& text, std::u32string& out) {
    out.clear();
    // A code point takes at least one byte, so the byte count is enough room and the loop does not
    // reallocate.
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
            // A continuation byte with no lead, or a byte of 0xF8 and up, cannot start a sequence.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Checked before the loop reads ahead, so a sequence cut off by the end of the string is
        // not read past it.
        bool ok = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (cc & 0xC0) == 0x80;
            // Six more bits per continuation byte: C3 A9 starts as 0x03 and becomes 0xC0 | 0x29 =
            // 0xE9.
            code = (code << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // A broken sequence costs one replacement mark, not the rest of the text.
            out.push_back(U'\uFFFD');
            // Steps over the lead byte alone, so C3 41 gives one mark and then a proper 'A'.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
}

// Greedy wrapping: words are added to the open line while it fits, and newlines force a break.
// With unit advances and a width of 5, "aa bb cc" gives [0,5) and [6,8); the space at the break
// belongs to neither line.
template <typename Advance>
void InterfaceBatcher::LayOut(const std::u32string& text, float max_width, const Advance& advance,
                              std::vector<Span>& lines) {
    const auto measure = [&](size_t begin, size_t end) {
        float w = 0.0f;
        for (size_t i = begin; i < end; ++i) {
            // The first code point of a line gets 0 as its predecessor, so no kerning carries over
            // from the line before. LayoutFor's kerning pass follows the same rule, which keeps
            // measured and drawn widths equal.
            w += advance(i > begin ? text[i - 1] : 0, text[i]);
        }
        return w;
    };
    lines.clear();
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        // Words break only at spaces; a word wider than the rectangle keeps its
        // own line and runs over, rather than being split mid-word.
        Span line{start, start, 0.0f};
        size_t w = start;
        bool any = false;
        // Runs with w == end too, so an empty paragraph still yields an empty line and keeps its
        // height in the block.
        while (w <= end) {
            const size_t sp = std::min(text.find(U' ', w), end);
            const size_t from = any ? line.begin : w;
            // Measured from the line's start rather than by adding word widths, so the spaces
            // between words and their kerning are counted.
            const float width = measure(from, sp);
            // The first word is accepted at whatever width it has; a max_width of zero or less
            // turns wrapping off.
            if (!any || max_width <= 0.0f || width <= max_width) {
                line = {from, sp, width};
            } else {
                lines.push_back(line);
                line = {w, sp, measure(w, sp)};
            }
            any = true;
            w = sp + 1;
        }
        lines.push_back(line);
        // A newline as the last character leaves end short of the size, so one more pass adds a
        // final empty line.
        if (end >= text.size()) {
            break;
        }
        start = end + 1;
    }
}

// Runs the same LayOut as drawing does and copies the spans out as strings, so its results match
// what appears on screen.
std::vector<InterfaceBatcher::Line>
InterfaceBatcher::Wrap(const std::u32string& text, float max_width,
                       const std::function<float(char32_t, char32_t)>& advance) {
    std::vector<Span> spans;
    LayOut(text, max_width, advance, spans);
    std::vector<Line> lines;
    lines.reserve(spans.size());
    for (const Span& s : spans) {
        lines.push_back({text.substr(s.begin, s.end - s.begin), s.width});
    }
    return lines;
}

void InterfaceBatcher::Build(const std::vector<UIDrawItem>& items, InterfaceAtlas& atlas) {
    // Counted once per Build, not per attempt, so layouts stamped in either attempt survive the
    // clean-up below.
    ++build_;
    // If the atlas page had to be cleared part-way, what was already emitted
    // points at pictures that are gone: build again on the fresh page.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint64_t generation = atlas.generation();
        BuildOnce(items, atlas);
        if (atlas.generation() == generation) {
            break;
        }
    }
    // Texts not drawn this time are gone or hidden; a hidden one lays out again
    // when it shows, which is rare next to every frame it stays.
    std::erase_if(layouts_, [this](const auto& entry) { return entry.second.used != build_; });
}

void InterfaceBatcher::BuildOnce(const std::vector<UIDrawItem>& items, InterfaceAtlas& atlas) {
    // clear() keeps the capacity, and emptying both lists together makes indices start again from
    // 0 on a second attempt.
    vertices_.clear();
    indices_.clear();
    for (const UIDrawItem& d : items) {
        // A text skipped here or by the clip test below does not reach LayoutFor, so its layout
        // goes unstamped and is dropped at the end of Build.
        if (d.colour.a <= 0.0f || !d.graphic) {
            continue;
        }
        const Rect c = d.clip;
        const Vec4 clip(std::max(c.min.x, -kFarEdge), std::max(c.min.y, -kFarEdge),
                        std::min(c.max.x, kFarEdge), std::min(c.max.y, kFarEdge));
        // An empty clip rectangle would hide the whole item, so neither vertices nor atlas lookups
        // are spent on it.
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
    // The third component of 1 lets the matrix's last column move the point as well as rotate and
    // scale it.
    const glm::vec3 s = d.to_screen * glm::vec3(plane, 1.0f);
    vertices_.push_back({Vec2(s), uv, colour, clip});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void InterfaceBatcher::AddQuad(const UIDrawItem& d, const Vec2& min, const Vec2& max,
                               const Vec2& uv_min, const Vec2& uv_max, const Vec4& colour,
                               const Vec4& clip) {
    // Corners run bottom-left, bottom-right, top-right, top-left; both triangles share the a-c
    // diagonal, so four vertices serve six indices.
    const uint32_t a = AddVertex(d, min, uv_min, colour, clip);
    const uint32_t b = AddVertex(d, {max.x, min.y}, {uv_max.x, uv_min.y}, colour, clip);
    const uint32_t c = AddVertex(d, max, uv_max, colour, clip);
    const uint32_t e = AddVertex(d, {min.x, max.y}, {uv_min.x, uv_max.y}, colour, clip);
    indices_.insert(indices_.end(), {a, b, c, a, c, e});
}

void InterfaceBatcher::AddImage(const UIDrawItem& d, const Image& image, const Vec4& clip,
                                InterfaceAtlas& atlas) {
    // Also protects the divisions by the rectangle's size, here and in AddRadial.
    if (d.rect.empty()) {
        return;
    }
    InterfaceAtlas::Uv uv = atlas.White();
    if (!image.sprite.empty() && !atlas.Sprite(image.sprite, uv)) {
        // insert reports true the first time a name is seen, so a missing sprite is logged once
        // and not every frame.
        if (warned_sprites_.insert(image.sprite).second) {
            Services::Log().Write("interface: no sprite named '" + image.sprite +
                                  "'; drawing a plain rectangle in its place");
        }
        // Set again so that nothing a failed lookup may have left in uv is used.
        uv = atlas.White();
    }
    if (image.fill_method != Image::FillMethod::None && image.fillAmount() <= 0.0f) {
        return;
    }
    // AddRadial divides by the sweep, so a zero fill has to be turned away before this point. A
    // full one needs no fan and goes on to the single quad.
    if (image.fill_method == Image::FillMethod::Radial360 && image.fillAmount() < 1.0f) {
        AddRadial(d, image, uv, clip);
        return;
    }
    // Filled images skip the slicing: their picture is stretched over the whole rectangle and then
    // cut.
    if (image.fill_method == Image::FillMethod::None && uv.border_units > 0.0f) {
        AddSliced(d, image, uv, clip);
        return;
    }
    const Rect shown = image.FilledRect(d.rect);
    // The picture is cut with the rectangle, not squeezed into it: if x runs from 100 to 300 and
    // 100 to 200 is shown, t runs from 0 to 0.5 and the left half of the picture appears.
    const Vec2 t0 = (shown.min - d.rect.min) / d.rect.size();
    const Vec2 t1 = (shown.max - d.rect.min) / d.rect.size();
    AddQuad(d, shown.min, shown.max, Mix(uv.bottom_left, uv.top_right, t0),
            Mix(uv.bottom_left, uv.top_right, t1), ButtonTint(image, d.colour), clip);
}

void InterfaceBatcher::AddSliced(const UIDrawItem& d, const Image& image,
                                 const InterfaceAtlas::Uv& uv, const Vec4& clip) {
    // Corners keep their size, edges stretch one way and the middle both; a
    // rectangle too small for two borders shrinks them alike, keeping them round.
    const Rect& r = d.rect;
    // A border of 20 in a 100 by 30 rectangle becomes min(20, 15) = 15, and the top and bottom
    // borders meet in the middle.
    const float edge = std::min(uv.border_units, 0.5f * std::min(r.size().x, r.size().y));
    const std::array<float, 4> xs{r.min.x, r.min.x + edge, r.max.x - edge, r.max.x};
    const std::array<float, 4> ys{r.min.y, r.min.y + edge, r.max.y - edge, r.max.y};
    // The texture cuts stay at the border fractions even when the drawn edge shrinks, so corners
    // are scaled down whole.
    const std::array<float, 4> us{0.0f, uv.border.x, 1.0f - uv.border.x, 1.0f};
    const std::array<float, 4> vs{0.0f, uv.border.y, 1.0f - uv.border.y, 1.0f};
    const Vec4 colour = ButtonTint(image, d.colour);
    for (size_t j = 0; j < 3; ++j) {
        for (size_t i = 0; i < 3; ++i) {
            // Drops cells without area, such as the middle row when two borders use up the height.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) {
                continue;
            }
            AddQuad(d, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]},
                    Mix(uv.bottom_left, uv.top_right, {us[i], vs[j]}),
                    Mix(uv.bottom_left, uv.top_right, {us[i + 1], vs[j + 1]}), colour, clip);
        }
    }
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
    // A clockwise sweep is negative. AddImage lets through only fills between 0 and 1, so the
    // sweep is not zero and stays short of a full turn.
    const float sweep = 2.0f * pi * image.fillAmount() * (image.fill_clockwise ? -1.0f : 1.0f);
    const auto rim = [&](float angle) {
        const Vec2 dir(std::cos(angle), std::sin(angle));
        // The ray from the centre ends at whichever side it meets first. A direction nearly
        // parallel to a side gets a huge distance instead of a division by almost zero; at angle 0
        // with half (50, 25), min(50, 1e30) is 50.
        const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
        const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
        return centre + dir * std::min(tx, ty);
    };
    const float corner = std::atan2(half.y, half.x);
    const float corners[4] = {corner, pi - corner, pi + corner, 2.0f * pi - corner};
    // The start, the corners strictly inside the sweep in sweep order, the end:
    // at most twelve corner turns, so a fixed array holds them all.
    std::array<float, 14> angles{};
    size_t count = 0;
    angles[count++] = start;
    // The start lies between 0 and 1.5 pi and the sweep is under 2 pi either way, so the turns
    // before and after cover the angles the sweep can reach.
    for (int turn = -1; turn <= 1; ++turn) {
        for (float c : corners) {
            const float a = c + 2.0f * pi * static_cast<float>(turn);
            // Dividing by the signed sweep makes t rise from 0 to 1 in both directions. For a
            // square filled a quarter clockwise from the top, the corner at pi/4 gives (-pi/4) /
            // (-pi/2) = 0.5 and is kept.
            const float t = (a - start) / sweep;
            if (t > 0.0f && t < 1.0f) {
                angles[count++] = a;
            }
        }
    }
    // Corners were collected by rising angle, which is backwards for a clockwise sweep. The start
    // stays first because sorting begins after it, and the end is added once sorting is done.
    std::sort(angles.begin() + 1, angles.begin() + static_cast<std::ptrdiff_t>(count),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles[count++] = start + sweep;

    const auto uv_at = [&](const Vec2& p) {
        return Mix(uv.bottom_left, uv.top_right, (p - r.min) / r.size());
    };
    const Vec4 colour = ButtonTint(image, d.colour);
    const uint32_t hub = AddVertex(d, centre, uv_at(centre), colour, clip);
    uint32_t prev = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 p = rim(angles[i]);
        const uint32_t v = AddVertex(d, p, uv_at(p), colour, clip);
        // The first rim point has no neighbour yet; each later one closes a triangle with the hub
        // and the point before it.
        if (i > 0) {
            indices_.insert(indices_.end(), {hub, prev, v});
        }
        prev = v;
    }
}

const InterfaceBatcher::TextLayout*
InterfaceBatcher::LayoutFor(const UIDrawItem& d, const Text& text, InterfaceAtlas& atlas) {
    // Screen pixels per unit of the rectangle's plane.
    const float scale = glm::length(Vec2(d.to_screen[0]));
    if (!(static_cast<float>(text.font_size) * scale >= 1.0f)) {
        return nullptr;
    }
    // Never smaller on screen than a phone's smallest readable text: a layout
    // made for a tall screen shown in a short wide window would otherwise
    // shrink its small print to a blur. The text wraps in its box as usual.
    const float size = std::max(static_cast<float>(text.font_size), kMinPixelSize / scale);
    const float pixel_size = size * scale;
    const int raster = InterfaceAtlas::RasterSize(pixel_size);
    const float box_width = d.rect.width();
    TextLayout& l = layouts_[&text];
    l.used = build_;
    const bool same = l.raster == raster && l.font_size == size && l.box_width == box_width &&
                      l.text == text.text && l.font == text.font;
    if (!same) {
        // Reassigned in place, so a counter that ticks reuses its storage.
        l.text = text.text;
        l.font = text.font;
        l.font_size = size;
        l.raster = raster;
        l.box_width = box_width;
        l.glyphs_known = false;
        l.lines.clear();
        ++layouts_made_;
        if (!atlas.Font(text.font, raster, l.metrics)) {
            l.raster = 0; // tried again next frame, the font may come
            return nullptr;
        }
        DecodeUtf8(text.text, l.codes);
        // Plane units per raster pixel.
        const float unit = size / static_cast<float>(raster);
        const auto advance = [&](char32_t previous, char32_t code) {
            InterfaceAtlas::Glyph g;
            if (!atlas.GlyphFor(text.font, raster, code, g)) {
                return 0.0f;
            }
            const float kern = previous ? atlas.Kerning(text.font, raster, previous, code) : 0.0f;
            return (g.advance + kern) * unit;
        };
        LayOut(l.codes, box_width, advance, l.lines);
    }
    if (!l.glyphs_known || l.generation != atlas.generation()) {
        // The generation from before the lookups: if the page is cleared while
        // they run, the next frame sees the change and looks them up again.
        l.generation = atlas.generation();
        l.glyphs_known = true;
        l.glyphs.resize(l.codes.size());
        l.has_glyph.resize(l.codes.size());
        l.kerning.assign(l.codes.size(), 0.0f);
        for (const Span& line : l.lines) {
            for (size_t k = line.begin; k < line.end; ++k) {
                l.has_glyph[k] = atlas.GlyphFor(text.font, raster, l.codes[k], l.glyphs[k]) ? 1 : 0;
                if (k > line.begin && l.has_glyph[k]) {
                    l.kerning[k] = atlas.Kerning(text.font, raster, l.codes[k - 1], l.codes[k]);
                }
            }
        }
    }
    return &l;
}

void InterfaceBatcher::AddText(const UIDrawItem& d, const Text& text, const Vec4& clip,
                               InterfaceAtlas& atlas) {
    if (text.text.empty() || text.font_size <= 0) {
        return;
    }
    const TextLayout* layout = LayoutFor(d, text, atlas);
    if (!layout) {
        return;
    }
    const TextLayout& l = *layout;
    const InterfaceAtlas::FontMetrics& metrics = l.metrics;
    // Plane units per raster pixel.
    const float unit = l.font_size / static_cast<float>(l.raster);

    using A = Text::Alignment;
    const A a = text.alignment;
    const int column = (a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft)         ? 0
                       : (a == A::UpperCenter || a == A::MiddleCenter || a == A::LowerCenter) ? 1
                                                                                              : 2;
    const int row = (a == A::UpperLeft || a == A::UpperCenter || a == A::UpperRight)      ? 0
                    : (a == A::MiddleLeft || a == A::MiddleCenter || a == A::MiddleRight) ? 1
                                                                                          : 2;
    const float line_height = metrics.line_height * unit;
    const float block = line_height * static_cast<float>(l.lines.size());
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

    for (size_t i = 0; i < l.lines.size(); ++i) {
        const Span& line = l.lines[i];
        float pen = d.rect.min.x;
        if (column == 1) {
            pen = d.rect.centre().x - line.width * 0.5f;
        } else if (column == 2) {
            pen = d.rect.max.x - line.width;
        }
        const float baseline = top - static_cast<float>(i) * line_height - lead - ascent;
        for (size_t k = line.begin; k < line.end; ++k) {
            if (!l.has_glyph[k]) {
                continue;
            }
            const InterfaceAtlas::Glyph& g = l.glyphs[k];
            pen += l.kerning[k] * unit;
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
