/*
 * Launches the game through its "Start" scene and checks where the player ends up, what becomes of
 * an older profile and which reminder is left pending. Launch() throws away the world and the
 * process state, while the `game` fixture keeps the save file, the clock and the notifications.
 * That is how a test can save a profile before a launch, or launch twice and compare. Loading
 * "Start" again without Launch() stands for returning to it within one process.
 */
#include "game/meta/StartScene.h"
#include "content/ContentRegistry.h"
#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheLevel.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveSystem.h"
#include "game/data/TheData.h"
#include "game/meta/AbilityButton.h"
#include "game/meta/AbilityNewPanel.h"
#include "game/meta/EndGamePanel.h"
#include "game/puzzles/Vault.h"
#include "game/puzzles/VaultPuzzle.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace game;

// Binary mode keeps the bytes as they are on disk, without newline translation. A file that cannot
// be opened gives an empty string, not an error.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StartSceneTest : public testing::Test {
protected:
    // One launch of the game: a new process that opens "Start" and plays until
    // the scene it forwards to is up.
    void Launch() {
        // The old world is destroyed before the process state is reset, so its objects do not go
        // down in the middle of the new launch.
        world.reset();
        test::FreshGame::NewProcess();
        world.emplace();
        content::RegisterAll(*world);
        world->LoadScene(StartScene::kSceneName);
        game.Frames(*world, 2);
    }

    // A profile saved by an earlier launch.
    void SaveProfile(const PlayerData& profile) {
        // Saves a copy, so later changes to the caller's object do not reach what was handed to
        // the save system.
        SaveSystem::Save("player", std::make_shared<PlayerData>(profile));
    }

    test::FreshGame game;
    // Declared after `game` and therefore destroyed before it, as members go in reverse order.
    // Empty until Launch() fills it.
    std::optional<engine::World> world;
};

TEST_F(StartSceneTest, FirstLaunchPlaysTheFirstIntroductoryLevelWithoutALocation) {
    Launch();
    EXPECT_EQ(world->activeSceneName(), "Run_City");
    ASSERT_NE(TheLevel::GetLevel(), nullptr);
    EXPECT_EQ(TheLevel::GetLevel()->level_id, "intro_1");
    EXPECT_EQ(TheLevel::GetLocation(), nullptr);
    EXPECT_EQ(TheLevel::location_to_load, nullptr);
}

TEST_F(StartSceneTest, AProfileOfAnotherVersionStartsOverButKeepsHavingSeenTheMap) {
    PlayerData old;
    // Only the version has to differ to cause the reset. The other fields get values unlike those
    // of a new game, so each one that survived would show.
    old.version = "0.9";
    old.level = 4;
    old.cash = 7300;
    old.star = 21;
    old.player_level = 5;
    old.reached_map = true;
    old.AddAbility(AbilityType::Donut);
    old.SetLocationProgress("city", 2);
    old.SetLevelScore("city_1", 3);
    old.AddPurchase("sofa");
    SaveProfile(old);
    // Taken before the launch, for the byte comparison below.
    const std::string stored = FileBytes(SaveSystem::FilePath());

    Launch();

    const PlayerData* p = PlayerData::Get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->level, 0);
    EXPECT_EQ(p->cash, 0);
    EXPECT_EQ(p->star, 0);
    EXPECT_EQ(p->player_level, 1);
    EXPECT_FALSE(p->HasAbility(AbilityType::Donut));
    EXPECT_EQ(p->GetLocationProgress("city"), 0);
    EXPECT_EQ(p->GetLevelScore("city_1"), 0);
    EXPECT_FALSE(p->HasPurchase("sofa"));
    EXPECT_TRUE(p->reached_map);
    EXPECT_EQ(TheLevel::GetLevel()->level_id, "intro_1");
    // Nothing is written until the new progress is saved.
    EXPECT_EQ(FileBytes(SaveSystem::FilePath()), stored);

    // Back in "Start" within the same launch (quitting a run): the new game is
    // not reset again.
    PlayerData::Get()->cash = 250;
    // Only the scene is loaded again, with no new process, so the profile in memory is kept. A
    // second reset would turn the 250 back into 0.
    world->LoadScene(StartScene::kSceneName);
    game.Frames(*world, 2);
    EXPECT_EQ(PlayerData::Get()->cash, 250);
}

TEST_F(StartSceneTest, OnceTheIntroductionIsDoneTheMapOpens) {
    PlayerData done;
    // `level` counts the introductory levels already played and so doubles as the index of the
    // next one. Equal to the list's size, it points past the last entry: with two levels, 0 and 1
    // are playable and 2 means the map.
    done.level = static_cast<int32_t>(GlobalData::Asset()->intro_levels.size()); // all played
    SaveProfile(done);
    Launch();
    EXPECT_EQ(world->activeSceneName(), "Map");
}

TEST_F(StartSceneTest, AnEmptyIntroductoryEntrySendsThePlayerToTheMap) {
    GlobalData global;
    // The list is not empty but its single entry is null. A new player's index 0 is within the
    // size of 1, so checking the size alone would not catch this.
    global.intro_levels = {nullptr};
    // Declared after `global`, so the world, whose TheData points at it, is destroyed first.
    engine::World w;
    w.RegisterScene("Start", [&](engine::World& s) {
        s.CreateObject("TheData")->AddComponent<TheData>()->data = &global;
        s.CreateObject("StartScene")->AddComponent<StartScene>();
    });
    w.RegisterScene("Map", [](engine::World&) {});
    w.LoadScene("Start");
    game.Frames(w, 2);
    EXPECT_EQ(w.activeSceneName(), "Map");
}

TEST_F(StartSceneTest, TwoLaunchesWithinAnHourLeaveOneReminderADayAfterTheSecond) {
    Launch();
    // 40 minutes are 2400 seconds. The first launch's reminder was due 86400 s after the first
    // start, the second's is due 88800 s after it; only the later one may remain.
    game.services.clock.Advance(40 * 60);
    const engine::DateTime second_start = game.services.clock.Now();
    Launch();

    const auto pending = game.services.notifications.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].channel, "zorbel");
    EXPECT_EQ(pending[0].title, "Riches ahead! 1000 cash for you!");
    EXPECT_EQ(pending[0].text, "Grab the cash and run your way to fame!");
    EXPECT_EQ(pending[0].fire_time, second_start.AddSeconds(86400));

    const auto channels = game.services.notifications.Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "zorbel");
    EXPECT_EQ(channels[0].name, "Default Channel");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    EXPECT_EQ(channels[0].importance, 4);
}

TEST_F(StartSceneTest, ComingBackToStartReArmsTheReminderButRegistersTheChannelOnce) {
    std::vector<std::string> told;
    // Subscribed before the launch, so that the first registration and scheduling are heard too.
    game.services.notifications.OnEvent([&](const std::string& line) { told.push_back(line); });
    Launch();
    world->LoadScene(StartScene::kSceneName);
    game.Frames(*world, 2);

    auto count = [&](const std::string& prefix) {
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        return std::count_if(told.begin(), told.end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("channel "), 1);
    // Two visits to "Start" give two cancellations and two new reminders, yet just one is left
    // pending.
    EXPECT_EQ(count("cancelled "), 2);
    EXPECT_EQ(count("scheduled "), 2);
    EXPECT_EQ(game.services.notifications.Pending().size(), 1u);
}

} // namespace

namespace {

using namespace game;

// Plays both introductory levels in one process, each pass leaving the game in the scene that the
// next pass checks. The asserts stop the test at the first level that goes wrong, since the later
// steps would then act on the wrong scene.
TEST_F(StartSceneTest, TheIntroductionPlaysThroughToTheMap) {
    Launch();
    for (const char* id : {"intro_1", "intro_2"}) {
        // The bank vault's heist comes before its run: its dials are set
        // on their marks, as a player would turn them.
        if (world->activeSceneName() == "Puzzle_Vault") {
            // Wrapping `id` in a string compares the text; two plain char pointers would be
            // compared by address.
            ASSERT_EQ(std::string(id), "intro_2");
            game.Frames(*world, 1);
            Vault* vault = VaultPuzzle::Get()->vault;
            for (engine::Transform* dial : {vault->pivot1, vault->pivot3}) {
                dial->SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
            }
            // Gives the opened vault 360 frames to hand over to the run, which the assert below
            // expects to be up.
            game.Frames(*world, 60 * 6);
        }
        ASSERT_EQ(world->activeSceneName(), "Run_City") << id;
        ASSERT_EQ(TheLevel::GetLevel()->level_id, id);
        // Past the line at once; the victory sequence then takes its time.
        PlayerCharacter::Get()->transform().Translate({0.0f, 0.0f, -1000.0f});
        game.Frames(*world, 60 * 12);
        ASSERT_NE(EndGamePanel::Get(), nullptr);
        ASSERT_TRUE(EndGamePanel::Get()->IsVisible()) << id;
        // Continue comes first, because the pick is looked for only after it. Where no pick is
        // offered, the level is left by this click alone.
        EndGamePanel::Get()->OnClickContinue();
        // A level that offers abilities asks for a pick before going on.
        if (AbilityNewPanel* pick = AbilityNewPanel::Get(); pick && pick->IsVisible()) {
            // An ability is selected before confirming, so the confirmation has a choice to act
            // on.
            pick->button1->Select();
            pick->OnClickConfirm();
        }
        game.Frames(*world, 2);
    }
    EXPECT_EQ(world->activeSceneName(), "Map");
    // As the next launch finds it.
    test::FreshGame::NewProcess();
    // Reads the profile back after the process state was dropped, so the values below come from
    // the save and not from memory.
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Get()->level, 2);
    // A lower bound of 1300, so cash gained beyond these two sums does not fail the test.
    EXPECT_GE(PlayerData::Get()->cash, 500 + 800);
}

} // namespace
