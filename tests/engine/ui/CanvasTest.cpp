/*
 * Checks how a canvas turns the screen size into one scale factor, and that its size and centre
 * agree with that factor.
 */
#include "UiScene.h"
#include "engine/input/Input.h"

#include <cmath>

namespace {

using CanvasTest = UiScene;
using engine::Vec2;

TEST_F(CanvasTest, ScaleFollowsWidthHeightOrTheirLogBlend) {
    struct Case {
        int w, h;
        float match, scale;
    };
    // At 2160 x 1920 the width ratio is 2 and the height ratio 1, so an even blend of their
    // logarithms gives the square root of 2. At 1920 x 1080 the ratios are reciprocals and cancel
    // to 1. A match of 7 counts as 1.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},
        {1080, 1920, 1.0f, 1.0f},
        {540, 960, 0.5f, 0.5f},
        {2160, 1920, 0.0f, 2.0f},
        {2160, 1920, 1.0f, 1.0f},
        {2160, 1920, 0.5f, std::sqrt(2.0f)},
        {1920, 1080, 0.5f, 1.0f},
        {720, 1600, 0.0f, 720.0f / 1080},
        {720, 1600, 1.0f, 1600.0f / 1920},
        {2160, 1920, 7.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        world.input().SetScreenSize(c.w, c.h);
        canvas->match = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->size().x * c.scale, static_cast<float>(c.w), 1e-3f);
        EXPECT_NEAR(canvas->size().y * c.scale, static_cast<float>(c.h), 1e-3f);
        const Vec2 middle = canvas->CanvasToScreenPoint(Vec2(0.0f));
        EXPECT_NEAR(middle.x, c.w / 2.0f, 1e-3f);
        EXPECT_NEAR(middle.y, c.h / 2.0f, 1e-3f);
    }
}

TEST_F(CanvasTest, ABrokenReferenceResolutionDoesNotPoisonTheLayout) {
    // Dividing the screen size by these values would give an infinite or negative scale, so the
    // factor falls back to 1.
    canvas->reference_resolution = Vec2(0.0f, -5.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

} // namespace
