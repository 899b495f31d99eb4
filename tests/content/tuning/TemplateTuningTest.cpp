#include "content/tuning/TemplateTuning.h"

#include "content/tuning/HeroTuning.h"

#include "content/ContentFolder.h"
#include "content/ContentRegistry.h"
#include "content/DesignReload.h"
#include "content/scenes/RunSceneBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerCharacter.h"
#include "game/data/LevelData.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game::testing {
namespace {

// A copy of the game's content that a test may edit, in use for the test.
class TemplateTuningTest : public ::testing::Test {
protected:
    TemplateTuningTest() {
        std::filesystem::create_directories(Assets().parent_path());
        std::filesystem::copy(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets", Assets(),
                              std::filesystem::copy_options::recursive);
        content::ContentFolder::Use(Assets().parent_path());
        AssetStore::Clear();
        AssetStore::SetRoot(Assets());
    }
    ~TemplateTuningTest() override {
        content::ContentFolder::Use(GETAWAY_CONTENT_DIR);
        AssetStore::Clear();
    }
    std::filesystem::path Assets() const {
        return fresh.services.data_folder.Path() / "content" / "assets";
    }
    void Write(const std::string& rel, const std::string& json) {
        std::filesystem::create_directories((Assets() / rel).parent_path());
        std::ofstream(Assets() / rel) << json;
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            world.Step(1.0f / 60.0f);
        }
    }

    test::FreshGame fresh;
    engine::World world;
};

TEST_F(TemplateTuningTest, AFileWithABaseIsANewTemplateTunedWithoutCode) {
    Write("Officers/police_runner_fast.json", R"({"base": "police_runner", "move_speed": 7.5})");
    Write("PoliceCars/police_tank.json",
          R"({"base": "police_truck", "move_speed": 5, "width": 3})");
    Write("Hero/Hero.json", R"({"move_speed": 8, "life": 5})");
    content::RegisterAll(world);

    auto* fast =
        world.Instantiate("police_runner_fast", engine::Vec3(0.0f))->GetComponent<Police>();
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->move_speed, 7.5f);
    EXPECT_EQ(fast->move_speed_lure, 5.0f) << "from its base";
    EXPECT_EQ(fast->death_audio.size(), 2u) << "its base's two cries";
    EXPECT_FALSE(fast->is_river_level);

    engine::GameObject* tank = world.Instantiate("police_tank", engine::Vec3(0.0f));
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->GetComponent<PoliceCar>()->move_speed, 5.0f);
    const auto* box = tank->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size.x, 3.0f);
    EXPECT_FLOAT_EQ(box->size.z, 6.0f) << "the truck's length";

    auto* hero = world.Instantiate("Hero", engine::Vec3(0.0f))->GetComponent<PlayerCharacter>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->move_speed, 8.0f);
    EXPECT_EQ(hero->life, 5);
    EXPECT_EQ(hero->move_radius, 4.0f) << "a field left out keeps its default";
}

TEST_F(TemplateTuningTest, BrokenTuningIsReportedWithFileAndFieldAndMadeUsable) {
    Write("Officers/police_runner_odd.json",
          R"({"base": "police_runner", "uniform": [1, 2], "girth": -1, "cries": [0, 9]})");
    Write("Hero/Hero.json", R"({"move_speed": "quick", "life": 0})");
    content::TemplateTuning::LoadAll();
    std::vector<std::string> found;
    for (const auto& p : AssetStore::Problems()) {
        found.push_back(std::filesystem::path(p.file).filename().string() + " " + p.field);
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Hero.json life", "Hero.json move_speed",
                                               "police_runner_odd.json cries[1]",
                                               "police_runner_odd.json girth",
                                               "police_runner_odd.json uniform"}));
    const auto& hero = content::TemplateTuning::For<content::HeroTuning>("Hero");
    EXPECT_EQ(hero.move_speed, 6.0f);
    EXPECT_EQ(hero.life, 1);
}

TEST_F(TemplateTuningTest, AReloadRestartsTheSceneWithTheNewTuningOrKeepsTheOldAndSaysWhy) {
    content::RegisterAll(world);
    std::vector<std::string> loads;
    world.OnSceneLoaded([&](const std::string& name) { loads.push_back(name); });
    world.LoadScene(content::RunSceneBuilder::kTrialName);
    Seconds(1.0f);
    ASSERT_NE(PlayerCharacter::Get(), nullptr);
    // The trial's speed shoes add to the tuned speed of 6.
    const float shoes = PlayerCharacter::Get()->move_speed - 6.0f;
    const LevelData* trial = LevelData::Get("ability_trial");
    ASSERT_NE(trial, nullptr);
    const float win = trial->win_distance;

    Write("Hero/Hero.json", R"({"move_speed": 9})");
    Write("Officers/police_runner_fast.json", R"({"base": "police_runner", "move_speed": 7})");
    EXPECT_FALSE(world.HasTemplate("police_runner_fast"));
    EXPECT_TRUE(content::DesignReload::Run(world).empty());
    EXPECT_TRUE(world.HasTemplate("police_runner_fast")) << "a new tuning file is a new template";
    Seconds(0.5f);
    EXPECT_EQ(loads.size(), 2u) << "the scene restarted";
    EXPECT_EQ(PlayerCharacter::Get()->move_speed, 9.0f + shoes);

    Write("Hero/Hero.json", R"({"move_speed": 12})");
    Write("Levels/ability_trial.json", R"({"level_id": "ability_trial", "win_distance": "far"})");
    const auto problems = content::DesignReload::Run(world);
    ASSERT_FALSE(problems.empty());
    content::DesignReload::Report(world, problems);
    Seconds(0.5f);
    EXPECT_EQ(loads.size(), 2u) << "a refused reload leaves the scene playing";
    EXPECT_EQ(PlayerCharacter::Get()->move_speed, 9.0f + shoes);
    ASSERT_NE(LevelData::Get("ability_trial"), nullptr);
    EXPECT_EQ(LevelData::Get("ability_trial")->win_distance, win);

    engine::GameObject* report = world.Find(content::DesignReload::kReportName);
    ASSERT_NE(report, nullptr);
    std::vector<engine::Text*> lines;
    report->GetComponentsInChildren(lines, true);
    bool named = false;
    for (const engine::Text* t : lines) {
        named = named || t->text.find("Levels/ability_trial.json: field 'win_distance'") !=
                             std::string::npos;
    }
    EXPECT_TRUE(named) << "the report names the file and the field";
}

} // namespace
} // namespace game::testing
