#include "OffscreenContext.h"
#include "ShowcaseScene.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

namespace {

// The busy scene stays within the draw-call budget that phone GPU guides give
// for OpenGL ES (500 a frame), however many objects it holds: shapes are
// instanced per mesh and the whole interface is one batch.
TEST(Showcase, TwoHundredObjectsAndAFullInterfaceStayWithinTheDrawCallBudget) {
    OffscreenContext context;
    context.Open(540, 960);
    if (!context.ok()) {
        GTEST_SKIP() << "no offscreen GLES 3 context here: " << context.error;
    }
    {
        engine::World world;
        auto& ui = world.AddSystem<engine::UISystem>(world);
        world.input().SetScreenSize(540, 960);
        ShowcaseScene::Register(world);
        world.LoadScene(ShowcaseScene::kName);
        world.Step(1.0f / 60.0f);
        context.renderer->DrawFrame(world, 540, 960);

        size_t shapes = 0;
        for (const auto& o : world.objects()) {
            shapes += o->GetComponents<engine::ShapeRenderer>().size();
        }
        std::vector<engine::UIDrawItem> items;
        ui.CollectDrawList(items);
        EXPECT_GE(shapes, 200u);
        EXPECT_GE(items.size(), 40u);
        EXPECT_LT(context.renderer->drawCalls(), 500);
        EXPECT_LE(context.renderer->drawCalls(), 12);
    }
    context.Close();
}

} // namespace
