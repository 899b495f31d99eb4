/*
 * Checks that pausing a run stops its game time and that resuming restores it after a count. The
 * fixture starts a run with a menu, and the tests drive it by the Back key, by the window going
 * away or by calls on the menu and the controller. Frames go on being stepped while the time scale
 * is 0, so the menu and the count can be seen to move while the hero, spawns and delayed calls
 * stand still.
 */
#include "RunScene.h"

#include "engine/input/Input.h"
#include "engine/ui/AlphaGroup.h"
#include "game/ui/GameMenuPanel.h"

namespace game::test {

namespace {

// A run with its pause menu, the hero running and officers coming.
class PauseScene : public RunScene {
protected:
    GameMenuPanel* menu = nullptr;

    // The spawn rate is set before Play, as the run starts from it. The hero's speed has to wait,
    // because hero is null until Play has built the scene.
    void SetUp() override {
        level.run_spawn_speed = 50.0f; // an officer every two seconds
        Play();
        engine::GameObject* o = world.CreateObject("Menu");
        o->AddComponent<engine::AlphaGroup>();
        menu = o->AddComponent<GameMenuPanel>();
        hero->move_speed = 4.0f;
        Frames(2);
    }
    // The key is down for one frame and released straight after, so a later call counts as a new
    // press.
    void PressBack() {
        world.input().SetKey(engine::Key::Escape, true);
        Frames(1);
        world.input().SetKey(engine::Key::Escape, false);
    }
};

TEST_F(PauseScene, BackFreezesTheRunAndBackAgainCountsItBackIn) {
    int probes = 0;
    // Delayed calls run on game time: a quarter second passes before the pause, and the rest must
    // wait until the run goes on.
    run->Invoke("Probe", 0.5f, [&probes] { ++probes; });
    Seconds(0.25f);
    PressBack();
    ASSERT_TRUE(menu->IsVisible()); // the same press does not close what it opened
    EXPECT_TRUE(run->IsPaused());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);

    const float z = hero->transform().position().z;
    const float timer = run->runner_spawn_timer;
    const size_t officers = Of("runner").size();
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(hero->transform().position().z, z);
    EXPECT_FLOAT_EQ(run->runner_spawn_timer, timer);
    EXPECT_EQ(Of("runner").size(), officers);
    EXPECT_EQ(probes, 0);
    EXPECT_GT(menu->GetAlpha(), 0.99f); // the menu itself faded in meanwhile

    PressBack();
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_EQ(run->CountShown(), 3);
    Seconds(TheGame::kResumeStep);
    EXPECT_EQ(run->CountShown(), 2);
    EXPECT_TRUE(run->IsPaused());
    EXPECT_FLOAT_EQ(hero->transform().position().z, z);
    Seconds(2.0f * TheGame::kResumeStep);
    EXPECT_EQ(run->CountShown(), 0);
    EXPECT_FALSE(run->IsPaused());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    Seconds(0.5f);
    EXPECT_LT(hero->transform().position().z, z); // he runs on, towards -z
    EXPECT_EQ(probes, 1);
}

TEST_F(PauseScene, TheWindowGoingAwayOpensTheMenuAndBackDuringTheCountReopensIt) {
    world.input().SetAway();
    Frames(1);
    ASSERT_TRUE(menu->IsVisible());
    EXPECT_TRUE(run->IsPaused());
    // Resume starts the count and does not unpause at once, which leaves time for Back to cancel
    // it.
    menu->OnClickResume();
    Seconds(TheGame::kResumeStep);
    ASSERT_TRUE(run->IsCountingDown());
    PressBack();
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_FALSE(run->IsCountingDown());
    EXPECT_TRUE(run->IsPaused());
    Seconds(3.0f);
    EXPECT_TRUE(run->IsPaused()); // a reopened menu waits for its own Resume
}

TEST_F(PauseScene, ResumingGivesBackTheSlowMotionInForceAndAnEndedRunHasNoMenu) {
    run->SetRunTimeScale(0.5f);
    run->OpenMenu();
    // The world stays at 0, yet this replaces the 0.5 remembered from before the pause, so the run
    // comes back at 0.25.
    run->SetRunTimeScale(0.25f); // set while frozen: kept for the resume
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
    menu->OnClickResume();
    Seconds(3.0f * TheGame::kResumeStep + 0.1f);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.25f);

    run->EndGame();
    PressBack();
    world.input().SetAway();
    Frames(1);
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_FALSE(run->IsPaused());
}

} // namespace

} // namespace game::test
