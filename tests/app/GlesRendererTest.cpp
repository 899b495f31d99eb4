/*
 * Draws one small scene with a renderer that has kept its earlier frames and with a fresh one, and
 * demands the same bytes from both. StillScene builds the world and keeps pointers to the two
 * things the test will alter. The test lets the kept picture settle, alters those two, steps the
 * world, draws and reads back, then has the fresh renderer draw the same world with no step
 * between. Where no offscreen context can be made, it skips.
 */
#include "OffscreenContext.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PixelRect;
using engine::ShapeRenderer;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// A still scene with a little in it that moves: shapes near and far, one seen
// through, fog, and a panel over it all.
struct StillScene {
    engine::World world;
    engine::GameObject* mover = nullptr;
    engine::Image* badge = nullptr;

    // The screen size doubles as the canvas's reference resolution, so interface units are pixels
    // and the panel covers 200 by 80 of them at both tested sizes.
    StillScene(int width, int height) {
        world.input().SetScreenSize(width, height);
        auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->transform().SetPosition({0.0f, 4.0f, -6.0f});
        camera->transform().SetEulerAngles({30.0f, 0.0f, 0.0f});
        auto* look = world.CreateObject("Look")->AddComponent<engine::RenderSettings>();
        look->fog = true;
        look->fog_start = 5.0f;
        look->fog_end = 30.0f;
        Add(ShapeRenderer::Shape::Plane, {0.0f, 0.0f, 10.0f}, Vec4(0.3f, 0.6f, 0.3f, 1.0f),
            Vec3(40.0f, 1.0f, 40.0f));
        // The spheres recede to the right, from (-5, 1, 4) at i = 0 to (5, 1, 19) at i = 5, so the
        // fog takes them in different strengths.
        for (int i = 0; i < 6; ++i) {
            Add(ShapeRenderer::Shape::Sphere, {-5.0f + 2.0f * i, 1.0f, 4.0f + 3.0f * i},
                Vec4(0.2f, 0.5f, 0.2f, 1.0f), Vec3(1.5f));
        }
        Add(ShapeRenderer::Shape::Box, {1.0f, 1.0f, 3.0f}, Vec4(0.5f, 0.5f, 0.6f, 0.5f),
            Vec3(2.0f));
        mover = Add(ShapeRenderer::Shape::Box, {-1.0f, 1.0f, 3.0f}, Vec4(1.0f, 0.9f, 0.2f, 1.0f),
                    Vec3(0.8f, 2.0f, 0.8f));
        auto* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>()->reference_resolution =
            Vec2(static_cast<float>(width), static_cast<float>(height));
        auto* panel = world.CreateObject("Panel", canvas);
        panel->AddComponent<engine::RectTransform>()->SetFixed(Vec2(0.5f), {200.0f, 80.0f},
                                                               {0.0f, -150.0f});
        badge = panel->AddComponent<engine::Image>("", Vec4(0.1f, 0.1f, 0.3f, 0.7f));
        world.Step(1.0f / 60.0f);
    }
    engine::GameObject* Add(ShapeRenderer::Shape shape, const Vec3& at, const Vec4& colour,
                            const Vec3& size) {
        auto* o = world.CreateObject("Shape");
        o->transform().SetPosition(at);
        o->AddComponent<ShapeRenderer>(shape, colour, size);
        return o;
    }
};

// A frame kept from the last and drawn again only where something changed is
// the frame a renderer that kept nothing draws, pixel for pixel, with the world
// drawn at the screen's size and smaller than it.
TEST(GlesRenderer, AFrameDrawnAgainOnlyWhereItChangedIsTheWholeFrame) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1200, 1000}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        OffscreenContext context;
        context.Open(width, height);
        if (!context.ok()) {
            GTEST_SKIP() << "no offscreen GLES 3 context here: " << context.error;
        }
        {
            // The inner block ends the scene and the fresh renderer before Close takes the window
            // and its context away.
            StillScene scene(width, height);
            GlesRenderer& kept = *context.renderer;
            const PixelRect whole = PixelRect::Whole(width, height);
            // Three draws without a step between: the second goes into the kept picture, and the
            // third is the one that must find nothing to do.
            kept.DrawFrame(scene.world, width, height);
            kept.DrawFrame(scene.world, width, height);
            kept.DrawFrame(scene.world, width, height);
            EXPECT_TRUE(kept.redrawn().empty()) << "nothing changed";
            const auto before = GlesRenderer::ReadPixels(width, height);

            scene.mover->transform().SetPosition({-0.6f, 1.2f, 3.2f});
            scene.badge->colour = Vec4(0.6f, 0.1f, 0.1f, 0.8f);
            scene.world.Step(1.0f / 60.0f);
            kept.DrawFrame(scene.world, width, height);
            const PixelRect redrawn = kept.redrawn();
            EXPECT_FALSE(redrawn.empty());
            // At 540 by 960 the whole is 518400 pixels, so the redrawn part must stay under
            // 259200; a renderer that redrew everything would fail here.
            EXPECT_LT(redrawn.area(), whole.area() / 2);
            // ReadPixels takes no renderer and reads what the context holds, so this copy must be
            // taken before the fresh renderer draws over it.
            const auto after = GlesRenderer::ReadPixels(width, height);
            EXPECT_NE(after, before) << "the change does not show";

            // A renderer of its own draws the same frame whole, the second time
            // into its kept picture, as the first renderer did.
            GlesRenderer fresh;
            std::string error, warning;
            ASSERT_TRUE(fresh.Init(error, warning)) << error;
            fresh.DrawFrame(scene.world, width, height);
            fresh.DrawFrame(scene.world, width, height);
            // This proves the reference really was drawn whole, and not patched like the frame it
            // is compared with.
            EXPECT_EQ(fresh.redrawn(), whole);
            const auto full = GlesRenderer::ReadPixels(width, height);
            // Counting the differing bytes gives one number on failure, where comparing the
            // vectors would print their contents.
            size_t differing = 0;
            for (size_t i = 0; i < full.size(); ++i) {
                differing += full[i] != after[i] ? 1 : 0;
            }
            EXPECT_EQ(differing, 0u);
        }
        context.Close();
    }
}

} // namespace
