/*
 * Exercises the panel that closes a run: which title, box and buttons an outcome shows, how the
 * takings count up, how the reason and pay texts are built, and where its buttons lead. The
 * fixture wires a panel to plain widgets and publishes global data with two introductory levels.
 * Most tests set up the level, call StartRun, fill in the run's results and then show the panel or
 * tap a button, reading the effect from the widgets or the profile. The restart test instead
 * registers a scene of its own, because it has to see that scene built again.
 */
#include "RunPanelScene.h"

#include "game/data/GlobalData.h"
#include "game/data/TheData.h"
#include "game/meta/AbilityNewPanel.h"
#include "game/meta/EndGamePanel.h"
#include "game/ui/IconBar.h"

namespace {

using game::AbilityType;
using game::EndGamePanel;

class EndGamePanelTest : public RunPanelScene {
protected:
    EndGamePanel* panel = nullptr;
    game::GlobalData global;
    // Two entries put the end of the introduction at profile level 2, the boundary that the losing
    // rows of the button table sit on.
    game::LevelData intro1, intro2;

    void SetUp() override {
        RunPanelScene::SetUp();
        global.intro_levels = {&intro1, &intro2};
        KeepGlobalData(&global);
        world.Build([&] {
            panel = MakePanel<EndGamePanel>("End");
            panel->title = MakeText("Title");
            panel->box = world.CreateObject("Box", root)->AddComponent<engine::Image>();
            panel->win_box = "panel_win";
            panel->fail_box = "panel_fail";
            panel->cash_gain = MakeText("Cash");
            panel->star_gain = MakeText("Stars");
            panel->zorbel_bar = world.CreateObject("Zorbels", root)->AddComponent<game::IconBar>();
            panel->restart_button = world.CreateObject("Restart", root);
            panel->map_button = world.CreateObject("Map", root);
            panel->next_button = world.CreateObject("Next", root);
        });
    }
    void TearDown() override {
        // The kept pointer refers to a member of this fixture, so null takes its place before the
        // fixture goes.
        KeepGlobalData(nullptr);
        RunPanelScene::TearDown();
    }
    // The global data as a scene that has come and gone leaves it.
    static void KeepGlobalData(const game::GlobalData* data) {
        game::TheData holder;
        holder.data = data;
        game::TheData::_instance = &holder;
    }
    // Kept out of SetUp so that a test can also run with no offer panel in the scene.
    void BuildNewAbilityPanel() {
        world.Build([&] {
            auto* offer = MakePanel<game::AbilityNewPanel>("New");
            offer->button1 = ChoiceButton("new");
            offer->button2 = ChoiceButton("new");
        });
    }
};

TEST_F(EndGamePanelTest, TheButtonsFollowTheOutcomeAndTheIntroduction) {
    // With two introductory levels, a loss at level 1 offers a restart alone, while a loss at
    // level 2 adds the map. A victory shows just the next button, whatever the level.
    const struct {
        bool victory;
        int32_t profile_level;
        const char* title;
        const char* box;
        bool next, restart, map;
    } cases[] = {
        {true, 0, "Escaped!", "panel_win", true, false, false},
        {true, 5, "Escaped!", "panel_win", true, false, false},
        {false, 1, "Busted!", "panel_fail", false, true, false}, // still in the introduction
        {false, 2, "Busted!", "panel_fail", false, true, true},
        {false, 7, "Busted!", "panel_fail", false, true, true},
    };
    StartRun();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " at level " + std::to_string(c.profile_level));
        profile().level = c.profile_level;
        // The same panel serves all rows, so ShowPanel has to switch off what the row before left
        // on: the first loss must hide the next button that the victories showed.
        panel->ShowPanel(c.victory);
        EXPECT_EQ(panel->title->text, c.title);
        EXPECT_EQ(panel->box->sprite, c.box);
        EXPECT_EQ(panel->next_button->activeSelf(), c.next);
        EXPECT_EQ(panel->restart_button->activeSelf(), c.restart);
        EXPECT_EQ(panel->map_button->activeSelf(), c.map);
        EXPECT_TRUE(panel->IsVisible());
    }
}

TEST_F(EndGamePanelTest, ItShowsWhatTheRunCollectedOneSecondAfterTheEnd) {
    level.cash_reward = 700;
    level.star_reward = 2;
    StartRun();
    run->zorbel_collected = 5;
    run->cash_collected = 700; // what the victory's report counted
    run->star_collected = 2;
    run->EndGame();
    run->ShowEndGame(true);
    // 0.9 s and then 0.2 s more straddle the one-second delay, so a panel that came early or late
    // fails one of the two checks.
    Seconds(0.9f);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(panel->IsVisible());
    // Counted up from nothing as the panel comes in, to the run's takings.
    const int32_t rolling = std::stoi(panel->cash_gain->text);
    EXPECT_GT(rolling, 0);
    EXPECT_LT(rolling, 700);
    // This makes 2.6 s since ShowEndGame, enough for the delay and the whole count.
    Seconds(1.5f);
    EXPECT_EQ(panel->cash_gain->text, "700");
    EXPECT_EQ(panel->star_gain->text, "2");
    EXPECT_EQ(panel->zorbel_bar->value, 5);
    // The bar keeps a value of 5 above its maximum of 3, so the count is not clamped on the way
    // in.
    EXPECT_EQ(panel->zorbel_bar->max_value, 3);
}

TEST_F(EndGamePanelTest, ItSaysWhatCaughtTheHeroHowCloseHeGotAndWhatAnEscapePays) {
    StartRun();
    struct Case {
        const char* cause;
        float distance;
        int32_t kept;
        const char* says;
    };
    // Distances are cut, not rounded: 269.9 reads as 269. The "so close" wording appears at 272 of
    // 300 but not at 269.9. A kept sum of zero selects the general sentence about loot, while a
    // positive one is named in dollars.
    const Case cases[] = {
        {"tackle", 120.0f, 0,
         "Tackled by the police\n120 of 300 m\nCaught, you still keep half your loot"},
        {"car", 272.0f, 35,
         "Hit by a police car\n272 of 300 m, so close!\nYou keep half your loot: $35"},
        {"missile", 269.9f, 0,
         "Caught in a missile blast\n269 of 300 m\nCaught, you still keep half your loot"},
        {"bull", 10.0f, 5, "Run down by the bull\n10 of 300 m\nYou keep half your loot: $5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        run->outcome.cause = c.cause;
        run->outcome.distance = c.distance;
        run->outcome.goal = 300.0f;
        run->outcome.kept_cash = c.kept;
        EXPECT_EQ(EndGamePanel::ReasonText(false, *run), c.says);
    }
    // Clears the cause and kept cash of the last row before the escape's figures go in.
    run->outcome = {};
    run->outcome.distance = run->outcome.goal = 300.0f;
    run->outcome.loot_cash = 228;
    run->outcome.reward_cash = 500;
    run->outcome.bonus_cash = 250;
    run->takedowns = 4;
    // The order is distance, loot, takedowns, reward, bonus. Takedowns come from the run itself,
    // the rest from its outcome.
    EXPECT_EQ(EndGamePanel::PayValues(*run), "300 m\n$228\n4\n$500\n$250");
    // The lines come in one at a time, each in its place.
    EXPECT_EQ(EndGamePanel::FirstLines("300 m\n$228\n4", 1), "300 m\n\n");
    // Lines not yet due keep their line breaks, so the text has the same number of lines
    // throughout. A count past the end, such as 9 for three lines, gives the whole text.
    EXPECT_EQ(EndGamePanel::FirstLines("300 m\n$228\n4", 2), "300 m\n$228\n");
    EXPECT_EQ(EndGamePanel::FirstLines("300 m\n$228\n4", 9), "300 m\n$228\n4");
}

TEST_F(EndGamePanelTest, ContinueRemovesFirstThenGoesOnOncePaid) {
    auto* tnt = Ability(AbilityType::Tnt, true, true);
    Ability(AbilityType::Donut, true, true);
    profile().GetAbilities().Set(AbilityType::Tnt, 1);
    profile().GetAbilities().Set(AbilityType::Donut, 1);
    level.ability_remove = {tnt};
    level.cash_reward = 400;
    StartRun();
    const int32_t cash = profile().cash;
    // Reward and takings are both 400, so paying the two together, or one of them twice, would
    // show as 800.
    run->cash_collected = 400;

    // No choices: straight on, and a second tap pays nothing more.
    panel->ShowPanel(true);
    panel->OnClickContinue();
    panel->OnClickContinue();
    EXPECT_FALSE(profile().GetAbilities().Contains(AbilityType::Tnt));
    EXPECT_TRUE(profile().GetAbilities().Contains(AbilityType::Donut));
    EXPECT_EQ(profile().cash, cash + 400);
    EXPECT_EQ(profile().level, 1);
}

TEST_F(EndGamePanelTest, ChoicesAlreadyAtTheirMaximumGoOnThroughTheNewAbilityPanel) {
    auto* donut = Ability(AbilityType::Donut, true, true);
    profile().GetAbilities().Set(AbilityType::Donut, 1);
    level.ability_choices = {donut};
    BuildNewAbilityPanel();
    StartRun();
    panel->ShowPanel(true);
    panel->OnClickContinue();
    // The offer panel opened, found nothing to offer and went on itself.
    EXPECT_TRUE(game::AbilityNewPanel::Get()->gameObject().activeSelf());
    EXPECT_FALSE(game::AbilityNewPanel::Get()->IsVisible());
    EXPECT_EQ(profile().level, 1);
    // The ability was at level 1 before and stays there, so passing through the offer granted
    // nothing.
    EXPECT_EQ(profile().GetAbilityLevel(AbilityType::Donut), 1);
}

TEST_F(EndGamePanelTest, ChoicesWithoutTheNewAbilityPanelStillGoOn) {
    level.ability_choices = {Ability(AbilityType::Donut, true, true)};
    StartRun();
    panel->ShowPanel(true);
    panel->OnClickContinue();
    EXPECT_EQ(profile().level, 1);
}

TEST_F(EndGamePanelTest, RestartReplaysTheSceneAndTheMapButtonLeavesForTheMap) {
    int builds = 0;
    // The counter tells a real reload from a scene that was merely left running: one build for the
    // first load, a second for the restart.
    world.RegisterScene("Heist", [&](engine::World& w) {
        ++builds;
        engine::GameObject* o = w.CreateObject("End");
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::AlphaGroup>();
        o->AddComponent<EndGamePanel>();
    });
    world.LoadScene("Heist");
    Frames(1);
    // Fetched through Get() because the reload makes a new panel; the fixture's own pointer
    // belongs to the earlier scene.
    EndGamePanel::Get()->OnClickRestart();
    Frames(1);
    EXPECT_EQ(world.activeSceneName(), "Heist");
    EXPECT_EQ(builds, 2);
    // A restart must not advance the profile as continuing does.
    EXPECT_EQ(profile().level, 0);

    EndGamePanel::Get()->OnClickQuit();
    Frames(1);
    EXPECT_EQ(world.activeSceneName(), "Map");
}

} // namespace
