/*
 * Follows a floating world text from the call that shows it to its place on screen. The fixture
 * loads the full run, because the text needs the scene's MadFX, its overlay canvas and the current
 * camera; the test then projects the text's world position itself and compares that with where the
 * label was drawn.
 */
#include "content/ui/WorldTextTemplate.h"
#include "content/ContentRegistry.h"
#include "content/scenes/RunSceneBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TheCamera.h"
#include "game/ui/MadFX.h"
#include "game/ui/WorldTextFX.h"
#include "tests/support/FreshGame.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class WorldTextTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the scene loads, so the canvases and the camera work with this size from
        // their first frame.
        world.input().SetScreenSize(1080, 1920);
        content::RegisterAll(world);
        world.LoadScene(content::RunSceneBuilder::kName);
        fresh.Frames(world, 2);
    }

    test::FreshGame fresh;
    engine::World world;
};

TEST_F(WorldTextTemplateTest, TheRunFloatsTextsOnItsCameraPictureBeneathTheHud) {
    MadFX* mad = MadFX::Get();
    ASSERT_NE(mad, nullptr);
    EXPECT_EQ(mad->world_text_prefab, content::WorldTextTemplate::kName);
    ASSERT_NE(mad->overlay, nullptr);
    const engine::GameObject* hud = world.Find("HudCanvas");
    ASSERT_NE(hud, nullptr);
    // The lower sort order places the texts beneath the HUD.
    EXPECT_LT(mad->overlay->sort_order, hud->GetComponent<engine::Canvas>()->sort_order);

    engine::Camera* cam = TheCamera::GetCurrentCamera();
    ASSERT_NE(cam, nullptr);
    // Twelve units straight ahead of the camera, so the point is certain to be in front of it.
    const engine::Vec3 ahead = cam->transform().position() + cam->transform().forward() * 12.0f;
    WorldTextFX* fx = MadFX::ShowWorldText("Busted!", ahead);
    ASSERT_NE(fx, nullptr);
    engine::Text* words = fx->text.get();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text, "Busted!");
    EXPECT_EQ(engine::Canvas::RootOf(words->gameObject()), mad->overlay);

    // One frame lets the label take up its place before it is measured.
    fresh.Frames(world, 1);
    EXPECT_TRUE(words->enabled());
    const engine::Vec3 seen = cam->WorldToScreenPoint(fx->transform().position());
    const engine::Vec2 shown =
        words->gameObject().GetComponent<engine::RectTransform>()->screenRect().centre();
    EXPECT_NEAR(shown.x, seen.x, 0.5f);
    EXPECT_NEAR(shown.y, seen.y, 0.5f);
}

} // namespace
} // namespace game::testing
