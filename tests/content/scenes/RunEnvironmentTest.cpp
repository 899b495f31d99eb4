#include "content/scenes/RunEnvironment.h"
#include "content/ContentRegistry.h"
#include "content/templates/FigureParts.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/core/TheLevel.h"
#include "game/data/LevelData.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <set>

namespace game::testing {
namespace {

// Every environment is a run scene of its own: it loads under its name, plays
// a level that exists when opened directly, clears to its own sky and fades
// its far course into that sky, opens with news of its own place, and no two
// environments share a look.
TEST(RunEnvironmentTest, EachEnvironmentIsARunSceneWithItsOwnSky) {
    test::FreshGame fresh;
    engine::World world;
    content::RegisterAll(world);
    std::set<std::string> scenes;
    std::set<std::array<int, 3>> skies;
    std::set<std::array<int, 3>> grounds;
    std::set<std::string> stories;
    for (const content::RunEnvironment* street : content::RunEnvironment::All()) {
        const content::RunEnvironment& env = *street;
        SCOPED_TRACE(env.scene);
        scenes.insert(env.scene);
        skies.insert(env.sky);
        grounds.insert(env.ground);
        ASSERT_TRUE(world.HasScene(env.scene));
        world.LoadScene(env.scene);
        world.Step(test::FreshGame::kFrame);
        ASSERT_EQ(world.activeSceneName(), env.scene);
        ASSERT_NE(TheLevel::GetLevel(), nullptr) << "its test level " << env.test_level;
        EXPECT_EQ(TheLevel::GetLevel()->level_id, env.test_level);

        const engine::Vec4 sky = content::FigureParts::Colour(env.sky[0], env.sky[1], env.sky[2]);
        ASSERT_FALSE(engine::Camera::All().empty());
        for (const engine::Camera* camera : engine::Camera::All()) {
            EXPECT_EQ(camera->background, sky) << "the intro shot shows the same sky";
        }
        const auto* look = world.FindObjectOfType<engine::RenderSettings>();
        if (env.fog_end > 0.0f) {
            ASSERT_NE(look, nullptr);
            EXPECT_EQ(look->fog_colour, engine::Vec3(sky));
        }
        EXPECT_EQ(content::RunEnvironment::Find(env.scene), street);
        const engine::GameObject* story = world.Find("Story");
        ASSERT_NE(story, nullptr);
        ASSERT_NE(story->GetComponent<engine::Text>(), nullptr);
        EXPECT_EQ(story->GetComponent<engine::Text>()->text, env.story);
        stories.insert(env.story);
    }
    const size_t count = content::RunEnvironment::All().size();
    EXPECT_GE(count, 5u);
    EXPECT_EQ(scenes.size(), count);
    EXPECT_EQ(skies.size(), count);
    EXPECT_EQ(grounds.size(), count);
    EXPECT_EQ(stories.size(), count);
    EXPECT_EQ(content::RunEnvironment::Find("Run_Nowhere"), nullptr);
}

} // namespace
} // namespace game::testing
