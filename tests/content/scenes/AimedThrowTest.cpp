#include "content/ContentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "game/abilities/TNT.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/CameraAngle.h"
#include "game/data/LevelData.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <optional>

namespace game::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

struct AimCase {
    CameraAngle camera;
    Vec3 spot; // on the ground, from the hero
};

// The city street with nobody on it and dynamite ready, framed as the case's
// camera frames it; the player touches the ground at a spot near the hero and
// lets go. The stick comes down on that spot as it stands when the stick lands
// (the picture, and the spot in it, ride along with the hero).
TEST(AimedThrowTest, AStickComesDownWhereTheFingerPointed) {
    const AimCase cases[] = {
        {CameraAngle::Front, {0.0f, 0.0f, 4.0f}},    {CameraAngle::Front, {0.0f, 0.0f, 8.0f}},
        {CameraAngle::Front, {-3.0f, 0.0f, 12.0f}},  {CameraAngle::Front, {2.5f, 0.0f, 20.0f}},
        {CameraAngle::Front2, {1.0f, 0.0f, 6.0f}},   {CameraAngle::TopDown, {-2.0f, 0.0f, 7.0f}},
        {CameraAngle::TopDown2, {3.0f, 0.0f, 5.0f}}, {CameraAngle::Side, {0.0f, 0.0f, 9.0f}},
        {CameraAngle::Behind, {0.0f, 0.0f, 6.0f}},   {CameraAngle::Behind, {-2.0f, 0.0f, -6.0f}},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "camera " << static_cast<int>(c.camera) << " spot "
                                          << c.spot.x << "," << c.spot.z);
        test::FreshGame fresh;
        LevelData level;
        level.level_id = "aim";
        level.scene = "Run_City";
        level.special_level = true;
        level.camera_type = c.camera;
        level.win_distance = 1000.0f;
        level.run_spawn_speed = level.run_spawn_speed_inc = 0.0f;
        level.car_on = level.helicopter_on = false;
        level.loot_cash_spawn_speed = level.loot_zorbel_spawn_speed = 0.0f;
        level.bubble_spawn_speed = 0.0f;
        level.toro_appear_percent = 0.0f;
        level.level_abilities = {AssetStore::Find<AbilityData>("tnt")};
        engine::World world;
        content::RegisterAll(world);
        engine::ScriptedInput in(world);
        in.SetScreenSize(540, 960);
        TheLevel::level_to_load = &level;
        world.LoadScene("Run_City");
        in.Seconds(5.0f); // the camera settles and the button is ready

        PlayerCharacter* hero = PlayerCharacter::Get();
        const engine::Camera* camera = TheCamera::GetCurrentCamera();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(hero->HasThrowReady());
        const Vec3 screen = camera->WorldToScreenPoint(hero->transform().position() + c.spot);
        ASSERT_GT(screen.y, 960.0f * 0.25f) << "the spot shows above the steering strip";
        in.Tap({screen.x, screen.y});

        std::optional<Vec3> landed;
        std::optional<Vec3> last;
        for (int frame = 0; frame < 240 && !landed; ++frame) {
            const TNT* stick = world.FindObjectOfType<TNT>();
            if (stick) {
                last = stick->transform().position() - hero->transform().position();
            } else if (last) {
                landed = last;
            }
            in.Frames(1);
        }
        ASSERT_TRUE(landed.has_value()) << "the stick came down";
        EXPECT_NEAR(landed->x, c.spot.x, 1.0f);
        EXPECT_NEAR(landed->z, c.spot.z, 1.0f);
    }
}

} // namespace
} // namespace game::testing
