#pragma once

#include "engine/math/MathUtil.h"
#include "engine/render/InterfaceAtlas.h"
#include "engine/ui/UIDrawItem.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Image;
class Text;

// Turns the interface's draw list into one stream of textured triangles over a
// single atlas page, so a whole interface is one draw call. Images become quads
// (linear fills cut them, radial fills sweep a fan), texts become a quad per
// glyph, laid out and wrapped in their rectangles. Each vertex carries its
// screen clip rectangle, so scroll views clip without breaking the batch.
//
// Each text keeps its layout (decoded, wrapped, its glyphs looked up) from
// frame to frame until its string, font, size or box changes, or the atlas
// page is refilled; with the vertex lists keeping their capacity, a steady
// interface builds without touching the heap.
class InterfaceBatcher {
public:
    // The smallest text drawn, in screen pixels, whatever the canvas scale.
    static constexpr float kMinPixelSize = 16.0f;

    struct Vertex {
        Vec2 position; // screen pixels, origin bottom-left
        Vec2 uv;
        Vec4 colour; // linear RGBA, fade applied
        Vec4 clip;   // min x, min y, max x, max y in screen pixels
    };

    void Build(const std::vector<UIDrawItem>& items, InterfaceAtlas& atlas);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }

    // A line of text as it will be drawn: what it holds and its width in the
    // rectangle's units. Exposed for tests of wrapping.
    struct Line {
        std::u32string text;
        float width = 0.0f;
    };
    static std::vector<Line> Wrap(const std::u32string& text, float max_width,
                                  const std::function<float(char32_t, char32_t)>& advance);
    static std::u32string DecodeUtf8(const std::string& text);
    // Into `out`, reusing its storage.
    static void DecodeUtf8(const std::string& text, std::u32string& out);

    // Texts whose layout is kept, and how many times one was laid out afresh.
    size_t keptLayouts() const { return layouts_.size(); }
    uint64_t layoutsMade() const { return layouts_made_; }

private:
    // A stretch of a text's code points that makes one line.
    struct Span {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.0f;
    };
    struct TextLayout {
        // What the layout was made from.
        std::string text;
        std::string font;
        float font_size = 0.0f; // in plane units, after the floor on screen size
        int raster = 0;
        float box_width = 0.0f;
        InterfaceAtlas::FontMetrics metrics;
        std::u32string codes;
        std::vector<Span> lines;
        // Each code point's glyph (and whether it has one) and the kerning
        // before it, as the atlas gave them in `generation`.
        uint64_t generation = 0;
        bool glyphs_known = false;
        std::vector<InterfaceAtlas::Glyph> glyphs;
        std::vector<uint8_t> has_glyph;
        std::vector<float> kerning;
        uint64_t used = 0; // the build that last drew it
    };

    template <typename Advance>
    static void LayOut(const std::u32string& text, float max_width, const Advance& advance,
                       std::vector<Span>& lines);
    // The text's layout, made again only when what it depends on changed;
    // null when the text cannot be drawn at that size.
    const TextLayout* LayoutFor(const UIDrawItem& d, const Text& text, InterfaceAtlas& atlas);

    void BuildOnce(const std::vector<UIDrawItem>& items, InterfaceAtlas& atlas);
    void AddImage(const UIDrawItem& d, const Image& image, const Vec4& clip, InterfaceAtlas& atlas);
    void AddText(const UIDrawItem& d, const Text& text, const Vec4& clip, InterfaceAtlas& atlas);
    void AddSliced(const UIDrawItem& d, const Image& image, const InterfaceAtlas::Uv& uv,
                   const Vec4& clip);
    void AddRadial(const UIDrawItem& d, const Image& image, const InterfaceAtlas::Uv& uv,
                   const Vec4& clip);
    // A quad given by its corners in the item's plane and the matching corners
    // of the picture.
    void AddQuad(const UIDrawItem& d, const Vec2& min, const Vec2& max, const Vec2& uv_min,
                 const Vec2& uv_max, const Vec4& colour, const Vec4& clip);
    uint32_t AddVertex(const UIDrawItem& d, const Vec2& plane, const Vec2& uv, const Vec4& colour,
                       const Vec4& clip);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::set<std::string> warned_sprites_;
    std::unordered_map<const Text*, TextLayout> layouts_;
    uint64_t build_ = 0;
    uint64_t layouts_made_ = 0;
};

} // namespace engine
