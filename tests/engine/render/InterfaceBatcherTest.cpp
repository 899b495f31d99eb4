#include "engine/render/InterfaceBatcher.h"

#include "engine/core/World.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using engine::InterfaceAtlas;
using engine::InterfaceBatcher;
using engine::Rect;
using engine::UIDrawItem;
using engine::Vec2;
using engine::Vec4;

// Every glyph 10 raster pixels wide and drawn 8 tall above the baseline; lines
// 12 apart. Sprites named "known" exist, and "frame", a nine-slice whose
// border is a quarter of the picture, drawn 20 units wide. One clear of the
// page can be forced.
class FakeAtlas : public InterfaceAtlas {
public:
    int clear_on_glyph = -1; // clears the page when this many glyphs were asked for
    int glyph_requests = 0;

    bool Font(const std::string&, int, FontMetrics& out) override {
        out = {8.0f, 2.0f, 12.0f};
        return true;
    }
    bool GlyphFor(const std::string&, int, char32_t code, Glyph& out) override {
        // Counted before the glyph is filled in, so the request that clears the page already gets
        // the new generation.
        if (++glyph_requests == clear_on_glyph) {
            ++generation_;
        }
        out.advance = 10.0f;
        out.has_picture = code != U' ';
        out.min = {0.0f, 0.0f};
        out.max = {10.0f, 8.0f};
        // The left u is the generation and the right u is 1. After one clear both are 1, while a
        // glyph from before it still has a 0 on its left side.
        out.uv = {{static_cast<float>(generation_), 0.0f}, {1.0f, 1.0f}};
        return true;
    }
    float Kerning(const std::string&, int, char32_t, char32_t) override { return 0.0f; }
    bool Sprite(const std::string& name, Uv& out) override {
        // u grows by 0.25 to the right, but v falls from 0.5 to 0.25, so the bottom edge of the
        // picture has the larger v.
        out = {{0.5f, 0.5f}, {0.75f, 0.25f}};
        if (name == "frame") {
            out.border = {0.25f, 0.25f};
            out.border_units = 20.0f;
        }
        return name == "known" || name == "frame";
    }
    // Both corners are the same point, so a plain quad has one uv at all its vertices.
    Uv White() override { return {{0.01f, 0.01f}, {0.01f, 0.01f}}; }
    uint64_t generation() const override { return generation_; }
    // Changes the page between two builds, where clear_on_glyph does it in the middle of one.
    void Refill() { ++generation_; }

private:
    uint64_t generation_ = 0;
};

// A rectangle of the given size with its bottom-left corner at `at`, in pixels.
UIDrawItem Item(const engine::Graphic& g, const Vec2& at, const Vec2& size, float alpha = 1.0f) {
    UIDrawItem d;
    // The item only points at the graphic, which therefore has to outlive it.
    d.graphic = &g;
    d.rect = {Vec2(0.0f), size};
    d.to_screen = glm::mat3(1.0f);
    // glm stores matrices by column, so the third column is the translation that moves the
    // rectangle from the origin to `at`.
    d.to_screen[2] = glm::vec3(at, 1.0f);
    // Wide enough that clipping cuts nothing in these tests.
    d.clip = {Vec2(-1e30f), Vec2(1e30f)};
    d.colour = Vec4(1.0f, 1.0f, 1.0f, alpha);
    return d;
}

Rect Bounds(const InterfaceBatcher& b) {
    // Starts inside out, so the first vertex sets both corners. Without vertices the inverted
    // rectangle is returned as it is.
    Rect r{Vec2(1e9f), Vec2(-1e9f)};
    for (const auto& v : b.vertices()) {
        r.min = glm::min(r.min, v.position);
        r.max = glm::max(r.max, v.position);
    }
    return r;
}

// Graphics live on objects, as in a scene.
class InterfaceBatcherTest : public ::testing::Test {
protected:
    // A new object for each call, so no two graphics share one.
    template <typename T, typename... Args> T& Make(Args&&... args) {
        return *world.CreateObject("Graphic")->AddComponent<T>(std::forward<Args>(args)...);
    }
    // Members are destroyed in reverse order, so the batcher and the atlas go before the world
    // that holds the graphics. GoogleTest builds a new fixture for each test, so request counts
    // and kept layouts start from nothing.
    engine::World world;
    FakeAtlas atlas;
    InterfaceBatcher b;
};

TEST(InterfaceBatcher, WrapsAtSpacesAndKeepsLongWordsWhole) {
    // With each character 1 wide, the width of a line equals its number of characters.
    const auto advance = [](char32_t, char32_t) { return 1.0f; };
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    // "one two" is exactly 7 wide and still fits, and the space at the break belongs to neither
    // line. The word of 11 characters passes a limit of 4 uncut, the newline breaks by itself, and
    // an empty text still gives one empty line.
    const Case cases[] = {
        {U"one two three", 7.0f, {U"one two", U"three"}},
        {U"one two three", 100.0f, {U"one two three"}},
        {U"one two three", 0.0f, {U"one two three"}}, // no width: no wrapping
        {U"unbreakable word", 4.0f, {U"unbreakable", U"word"}},
        {U"a\nb c", 2.0f, {U"a", U"b", U"c"}},
        {U"", 5.0f, {U""}},
    };
    for (const Case& c : cases) {
        const auto lines = InterfaceBatcher::Wrap(c.text, c.width, advance);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.lines[i]);
            EXPECT_FLOAT_EQ(lines[i].width, static_cast<float>(c.lines[i].size()));
        }
    }
}

TEST(InterfaceBatcher, DecodesUtf8AndReplacesBrokenBytes) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(InterfaceBatcher::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xB0"),
              std::u32string(U"a\u00E9\u20AC\U0001F4B0"));
    // The lead byte announces a second byte, but the string ends first.
    EXPECT_EQ(InterfaceBatcher::DecodeUtf8("x\xC3"), std::u32string(U"x\uFFFD"));
    // Split into two literals because the hex escape would otherwise take the b as another digit.
    EXPECT_EQ(InterfaceBatcher::DecodeUtf8("\xFF"
                                           "b"),
              std::u32string(U"\uFFFDb"));
    // E2 opens a sequence of three bytes, but 28 is a plain bracket and cannot continue it. The
    // bracket survives, and the A1 left behind is a stray continuation byte that gets its own
    // replacement.
    EXPECT_EQ(InterfaceBatcher::DecodeUtf8("\xE2\x28\xA1"), std::u32string(U"\uFFFD(\uFFFD"));
}

TEST_F(InterfaceBatcherTest, TextsAlignInTheirRectangle) {
    // Two glyphs of font size 8 at raster 8: 20 wide, lines 12 tall, in a
    // 100 x 60 rectangle at (50, 100).
    auto& text = Make<engine::Text>("ab", 8);
    struct Case {
        engine::Text::Alignment alignment;
        float left, top;
    };
    using A = engine::Text::Alignment;
    // Across, the 20 wide line starts at 50, at 50 + (100 - 20) / 2 = 90, or at 150 - 20 = 130.
    // LowerRight rests the line on the bottom edge at 100, so its top is at 112.
    const Case cases[] = {
        {A::UpperLeft, 50.0f, 160.0f - 1.0f},    // lead (12 - 10) / 2 above the ascent
        {A::MiddleCenter, 90.0f, 136.0f - 1.0f}, // line centred: top at 130 + 6
        {A::LowerRight, 130.0f, 112.0f - 1.0f},
    };
    for (const Case& c : cases) {
        text.alignment = c.alignment;
        b.Build({Item(text, {50.0f, 100.0f}, {100.0f, 60.0f})}, atlas);
        ASSERT_EQ(b.indices().size(), 12u);
        const Rect r = Bounds(b);
        EXPECT_FLOAT_EQ(r.min.x, c.left);
        EXPECT_FLOAT_EQ(r.max.x, c.left + 20.0f);
        EXPECT_FLOAT_EQ(r.max.y, c.top);
        // The drawn height is the glyph's 8, not the line's 12.
        EXPECT_FLOAT_EQ(r.height(), 8.0f);
    }
}

TEST_F(InterfaceBatcherTest, FadedOutAndEmptyFilledGraphicsEmitNothing) {
    auto& plain = Make<engine::Image>();
    auto& empty = Make<engine::Image>();
    empty.fill_method = engine::Image::FillMethod::Radial360;
    empty.SetFillAmount(0.0f);
    auto& text = Make<engine::Text>("hello");
    // The first two have zero alpha; the third is opaque but has nothing filled.
    b.Build({Item(plain, {0, 0}, {10, 10}, 0.0f), Item(text, {0, 0}, {100, 50}, 0.0f),
             Item(empty, {0, 0}, {10, 10})},
            atlas);
    EXPECT_TRUE(b.empty());
    b.Build({Item(plain, {0, 0}, {10, 10}, 0.25f)}, atlas);
    EXPECT_EQ(b.indices().size(), 6u);
    EXPECT_FLOAT_EQ(b.vertices()[0].colour.a, 0.25f);
}

TEST_F(InterfaceBatcherTest, FillsCutTheImageAndItsPicture) {
    auto& bar = Make<engine::Image>("known");
    bar.fill_method = engine::Image::FillMethod::Horizontal;
    bar.SetFillAmount(0.25f);
    b.Build({Item(bar, {0, 0}, {100, 10})}, atlas);
    const Rect r = Bounds(b);
    EXPECT_FLOAT_EQ(r.max.x, 25.0f);
    float max_u = 0.0f;
    for (const auto& v : b.vertices()) {
        max_u = std::max(max_u, v.uv.x);
    }
    // The picture is cut along with the shape, not squeezed into it: a quarter of its 0.25 wide u
    // range ends at 0.5625.
    EXPECT_FLOAT_EQ(max_u, 0.5f + 0.25f * 0.25f);

    // A quarter sweep clockwise from the top covers the top-right quarter only.
    auto& ring = Make<engine::Image>();
    ring.fill_method = engine::Image::FillMethod::Radial360;
    ring.fill_origin = engine::Image::FillOrigin::Top;
    ring.SetFillAmount(0.25f);
    b.Build({Item(ring, {0, 0}, {100, 60})}, atlas);
    const Rect q = Bounds(b);
    EXPECT_FLOAT_EQ(q.min.x, 50.0f);
    EXPECT_FLOAT_EQ(q.min.y, 30.0f);
    EXPECT_FLOAT_EQ(q.max.x, 100.0f);
    EXPECT_FLOAT_EQ(q.max.y, 60.0f);
    // The bounds would not show a gap or an overlap inside the quarter, so the triangles are added
    // up. Half the absolute cross product gives each area whatever its winding; the sum should be
    // 6000 / 4 = 1500.
    float area = 0.0f;
    const auto& v = b.vertices();
    const auto& idx = b.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const Vec2 e1 = v[idx[i + 1]].position - v[idx[i]].position;
        const Vec2 e2 = v[idx[i + 2]].position - v[idx[i]].position;
        area += std::abs(e1.x * e2.y - e1.y * e2.x) * 0.5f;
    }
    EXPECT_NEAR(area, 100.0f * 60.0f / 4.0f, 1e-2f);
}

// A frame keeps its corners at their size on any rectangle (shrunk alike on
// one too small for two) and stretches only its middle; filled, it is cut as
// a whole picture.
TEST_F(InterfaceBatcherTest, AFrameKeepsItsCornersAndStretchesOnlyItsMiddle) {
    auto& frame = Make<engine::Image>("frame");
    // The small one has no middle row left: its empty quads are not drawn.
    const struct {
        Vec2 size;
        // A height of 10 has room for two corners of 5 instead of 20, and the width uses the same
        // 5. That leaves three columns but only two rows, hence 6 quads.
        float edge;
        size_t quads;
    } cases[] = {{{400, 100}, 20.0f, 9}, {{30, 10}, 5.0f, 6}};
    const Vec2 at{10, 10};
    // A quarter of the picture in from its bottom-left corner, (0.5625, 0.4375); v is subtracted
    // because it falls towards the top.
    const Vec2 corner_uv{0.5f + 0.25f * 0.25f, 0.5f - 0.25f * 0.25f};
    for (const auto& c : cases) {
        b.Build({Item(frame, at, c.size)}, atlas);
        // Each quad starts at its bottom-left vertex and has the top-right one third, so offsets 0
        // and 2 are opposite corners.
        const auto& v = b.vertices();
        ASSERT_EQ(v.size(), c.quads * 4u) << c.size.x;
        EXPECT_EQ(v[0].position, at); // the bottom-left corner, first
        EXPECT_EQ(v[2].position, at + Vec2(c.edge));
        EXPECT_EQ(v[2].uv, corner_uv);
        EXPECT_EQ(v[v.size() - 2].position, at + c.size); // the top-right corner, last
        EXPECT_EQ(v[v.size() - 4].position, at + c.size - Vec2(c.edge));
        if (c.quads == 9) {
            EXPECT_EQ(v[16].position, at + Vec2(c.edge)); // the middle, fifth
            EXPECT_EQ(v[18].position, at + c.size - Vec2(c.edge));
            EXPECT_EQ(v[16].uv, corner_uv);
        }
        const Rect r = Bounds(b);
        EXPECT_EQ(r.min, at);
        EXPECT_EQ(r.max, at + c.size);
    }
    frame.fill_method = engine::Image::FillMethod::Horizontal;
    frame.SetFillAmount(0.5f);
    b.Build({Item(frame, at, {400, 100})}, atlas);
    // One quad, where the unfilled frame of this size has nine.
    EXPECT_EQ(b.vertices().size(), 4u);
}

TEST_F(InterfaceBatcherTest, UnknownSpritesDrawPlainAndAreReportedOnce) {
    // Has to exist before the first build, as its log collects the report.
    engine::ScopedTestServices services;
    auto& image = Make<engine::Image>("missing");
    b.Build({Item(image, {0, 0}, {10, 10})}, atlas);
    // The second build uses the same batcher, so a repeated report would show up as a second log
    // line.
    b.Build({Item(image, {0, 0}, {10, 10})}, atlas);
    ASSERT_EQ(b.indices().size(), 6u);
    EXPECT_EQ(b.vertices()[0].uv, Vec2(0.01f));
    ASSERT_EQ(services.log.lines.size(), 1u);
    EXPECT_NE(services.log.lines[0].find("missing"), std::string::npos);
}

TEST_F(InterfaceBatcherTest, AClearedPageMidwayRebuildsOnTheNewOne) {
    // The glyphs a and b come from the old page and c clears it. The build has to end with all
    // four glyphs from the new page and without the quads of the first attempt, hence exactly 16
    // vertices.
    atlas.clear_on_glyph = 3;
    auto& text = Make<engine::Text>("abcd", 8);
    b.Build({Item(text, {0, 0}, {100, 20})}, atlas);
    ASSERT_EQ(b.vertices().size(), 16u);
    for (const auto& v : b.vertices()) {
        EXPECT_EQ(v.uv.x, 1.0f) << "a glyph from the cleared page";
    }
}

// Small print on a shrunken canvas is drawn at the floor's size on screen:
// at half scale a 10 and a 32 unit text are set at 16 px, a 40 unit one at 20.
TEST_F(InterfaceBatcherTest, TextIsNeverSmallerOnScreenThanTheFloor) {
    struct RasterAtlas : FakeAtlas {
        int raster = 0;
        bool Font(const std::string& name, int r, FontMetrics& out) override {
            raster = r;
            return FakeAtlas::Font(name, r, out);
        }
    } sized;
    const auto raster_for = [&](int size) {
        auto& text = Make<engine::Text>("cash 12", size);
        UIDrawItem d = Item(text, {0, 0}, {400, 200});
        d.to_screen[0] *= 0.5f;
        d.to_screen[1] *= 0.5f;
        b.Build({d}, sized);
        return sized.raster;
    };
    EXPECT_EQ(raster_for(10), static_cast<int>(InterfaceBatcher::kMinPixelSize));
    EXPECT_EQ(raster_for(32), static_cast<int>(InterfaceBatcher::kMinPixelSize));
    EXPECT_EQ(raster_for(40), 20);
}

TEST_F(InterfaceBatcherTest, ATextKeepsItsLayoutUntilItsStringSizeOrBoxChanges) {
    auto& text = Make<engine::Text>("cash 12", 8);
    Vec2 at{10.0f, 10.0f};
    Vec2 box{100.0f, 30.0f};
    struct Step {
        const char* what;
        std::function<void()> change;
        bool lays_out; // wraps the text again
        bool looks_up; // asks the atlas for its glyphs again
    };
    const Step steps[] = {
        {"first sight", [] {}, true, true},
        {"nothing changed", [] {}, false, false},
        {"moved",
         [&] {
             at = {40.0f, 200.0f};
         },
         false, false},
        {"recoloured", [&] { text.colour = Vec4(1, 0, 0, 1); }, false, false},
        {"realigned", [&] { text.alignment = engine::Text::Alignment::LowerRight; }, false, false},
        {"new string", [&] { text.text = "cash 13"; }, true, true},
        {"bigger", [&] { text.font_size = 24; }, true, true},
        {"narrower box",
         [&] {
             box = {40.0f, 30.0f};
         },
         true, true},
        {"another font", [&] { text.font = "bold"; }, true, true},
        {"page refilled", [&] { atlas.Refill(); }, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const uint64_t made = b.layoutsMade();
        const int asked = atlas.glyph_requests;
        b.Build({Item(text, at, box)}, atlas);
        EXPECT_EQ(b.layoutsMade() - made, step.lays_out ? 1u : 0u);
        EXPECT_EQ(atlas.glyph_requests > asked, step.looks_up);
        // Whatever was kept, the picture is the one a fresh batcher draws.
        InterfaceBatcher fresh;
        fresh.Build({Item(text, at, box)}, atlas);
        ASSERT_EQ(b.vertices().size(), fresh.vertices().size());
        for (size_t i = 0; i < b.vertices().size(); ++i) {
            EXPECT_EQ(b.vertices()[i].position, fresh.vertices()[i].position) << i;
            EXPECT_EQ(b.vertices()[i].uv, fresh.vertices()[i].uv) << i;
            EXPECT_EQ(b.vertices()[i].colour, fresh.vertices()[i].colour) << i;
        }
        EXPECT_EQ(b.indices(), fresh.indices());
    }
    // A text no longer drawn lets its layout go.
    EXPECT_EQ(b.keptLayouts(), 1u);
    b.Build({}, atlas);
    EXPECT_EQ(b.keptLayouts(), 0u);
}

TEST_F(InterfaceBatcherTest, ButtonsLookHeldAndUnusable) {
    // The draw item carries the graphic's colour with the fades applied: white.
    auto& image = Make<engine::Image>();
    auto* button = image.gameObject().AddComponent<engine::Button>();
    // Builds again on each call, so a change to the button shows in the next result. The item
    // itself stays white, which leaves the button on the same object as the source of the tint.
    const auto colour = [&] {
        b.Build({Item(image, {0, 0}, {10, 10})}, atlas);
        return b.vertices().at(0).colour;
    };
    EXPECT_EQ(colour(), Vec4(1.0f));
    button->interactable = false;
    EXPECT_EQ(colour(), Vec4(0.78f, 0.78f, 0.78f, 0.5f));
}

} // namespace
