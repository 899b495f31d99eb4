/*
 * Checks the reduced size at which the world is drawn on large screens, first as plain arithmetic
 * and then in a real picture. SizeFor() must leave small screens alone and shrink large ones to
 * the pixel budget without changing their shape. The second test renders at a size that the first
 * expects to be scaled, and reads the full screen to see that the smaller picture was stretched
 * over all of it.
 */
#include "GlesWorldTarget.h"
#include "OffscreenContext.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GlesWorldTarget, ScreensOverTheBudgetDrawTheWorldSmallerInTheSameShape) {
    struct Case {
        int width, height;
        bool scaled;
    };
    // The total of pixels decides, not the length of a side: 3000 x 400 is scaled for its 1200000
    // pixels, while 540 x 960 with 518400 is not. 1 x 1 checks that the smallest screen keeps its
    // size.
    const Case cases[] = {{540, 960, false},
                          {1, 1, false},
                          {1080, 1920, true},
                          {1440, 3200, true},
                          {3000, 400, true}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        GlesWorldTarget::SizeFor(c.width, c.height, w, h);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(w != c.width || h != c.height, c.scaled);
        if (c.scaled) {
            // Within the budget, give or take the rounding of each side.
            EXPECT_LE(static_cast<double>(w) * h, GlesWorldTarget::kPixelBudget * 1.01);
        }
        // The sides are rounded to whole pixels, so the proportions may differ slightly. The wide
        // 3000 x 400 case, with a ratio of 7.5, is the most sensitive to it.
        EXPECT_NEAR(static_cast<double>(w) / h, static_cast<double>(c.width) / c.height, 0.01);
    }
}

// A screen over the budget still shows the whole world over the whole screen:
// the red box in the middle, the background in the corners.
TEST(GlesWorldTarget, TheStretchedWorldFillsAPhoneSizedScreen) {
    constexpr int kWidth = 1080;
    constexpr int kHeight = 1920;
    OffscreenContext context;
    context.Open(kWidth, kHeight);
    if (!context.ok()) {
        GTEST_SKIP() << "no offscreen GLES 3 context here: " << context.error;
    }
    {
        // The inner block destroys the world before Close() takes the context down.
        engine::World world;
        world.CreateObject("Camera")->AddComponent<engine::Camera>()->background =
            engine::Vec4(0.0f, 0.0f, 1.0f, 1.0f);
        auto* box = world.CreateObject("Box");
        box->transform().SetPosition({0.0f, 0.0f, 5.0f});
        box->AddComponent<engine::ShapeRenderer>(engine::ShapeRenderer::Shape::Box,
                                                 engine::Vec4(1.0f, 0.0f, 0.0f, 1.0f));
        world.Step(1.0f / 60.0f);
        context.renderer->DrawFrame(world, kWidth, kHeight);
        const auto pixels = GlesRenderer::ReadPixels(kWidth, kHeight);
        const auto at = [&](int x, int y) {
            return pixels.data() + (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        };
        const uint8_t* middle = at(kWidth / 2, kHeight / 2);
        EXPECT_GT(middle[0], 120);
        EXPECT_LT(middle[2], 40);
        // Opposite corners, one pixel in from the edges. A small picture copied without stretching
        // would cover one part of the screen and miss at least one of them.
        for (const auto& [x, y] : {std::pair{1, 1}, std::pair{kWidth - 2, kHeight - 2}}) {
            const uint8_t* corner = at(x, y);
            EXPECT_GT(corner[2], 200) << x << "," << y;
            EXPECT_LT(corner[0], 20) << x << "," << y;
        }
    }
    context.Close();
}

} // namespace
