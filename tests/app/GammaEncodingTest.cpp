#include "GammaEncoding.h"
#include "OffscreenContext.h"

#include "engine/camera/Camera.h"
#include "engine/camera/PostProcessProfile.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

double Exact(double linear) {
    return std::pow(linear, 1.0 / 2.2);
}

// Within half an 8-bit step of the exact curve, a channel rounds to the same
// value or the next one. The search is dense near black, where the curve is
// steepest and a fit goes wrong first.
TEST(GammaEncoding, StaysWithinHalfAStepOfTheExactCurve) {
    double worst = 0.0;
    double worst_at = 0.0;
    for (int i = 0; i <= 65536; ++i) {
        for (const double x : {i / 65536.0, std::pow(i / 65536.0, 8.0)}) {
            const double error = std::abs(GammaEncoding::Encode(static_cast<float>(x)) - Exact(x));
            if (error > worst) {
                worst = error;
                worst_at = x;
            }
        }
    }
    EXPECT_LT(worst * 255.0, 0.5) << "at " << worst_at;
    EXPECT_EQ(GammaEncoding::Encode(-0.5f), 0.0f);
    EXPECT_NEAR(GammaEncoding::Encode(7.0f), 1.0f, 0.5 / 255.0);
}

// The shaders' copy of the encoding against the exact curve, for a background
// the camera's finish leaves alone (cleared with the CPU's copy) and for one it
// greys (drawn by the shader).
TEST(GammaEncoding, DrawnBackgroundsMatchTheExactCurve) {
    constexpr int kSize = 8;
    OffscreenContext context;
    context.Open(kSize, kSize);
    if (!context.ok()) {
        GTEST_SKIP() << "no offscreen GLES 3 context here: " << context.error;
    }
    for (const bool shaded : {false, true}) {
        for (const float level : {0.0f, 0.0004f, 0.003f, 0.02f, 0.1f, 0.2176f, 0.5f, 0.9f, 1.0f}) {
            engine::World world;
            auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
            camera->background = {level, level, level, 1.0f};
            if (shaded) {
                camera->post_process = std::make_shared<engine::PostProcessProfile>();
                camera->post_process->saturation = 0.0f;
            }
            world.Step(1.0f / 60.0f);
            context.renderer->DrawFrame(world, kSize, kSize);
            const auto pixels = GlesRenderer::ReadPixels(kSize, kSize);
            const double expected = Exact(level) * 255.0;
            EXPECT_NEAR(pixels[0], expected, 1.0) << (shaded ? "drawn " : "cleared ") << level;
            EXPECT_NEAR(pixels[2], expected, 1.0) << (shaded ? "drawn " : "cleared ") << level;
        }
    }
    context.Close();
}

} // namespace
