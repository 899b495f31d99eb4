/*
 * Checks when the game menu plays its sound and which scenes its buttons load. The sound test
 * counts plays on the "ui" source of an audio service added to the shared panel scene. The scene
 * test has the world build a menu with each load of the run, so it reaches the current one through
 * the static Get.
 */
#include "PanelScene.h"

#include "engine/audio/AudioSource.h"
#include "game/services/ClipLibrary.h"
#include "game/services/TheAudio.h"
#include "game/ui/GameMenuPanel.h"

#include <memory>

namespace {

using game::GameMenuPanel;

class GameMenuPanelTest : public PanelScene {
protected:
    GameMenuPanel* menu = nullptr;
    game::TheAudio* audio = nullptr;

    void SetUp() override {
        PanelScene::SetUp();
        game::ClipLibrary::Register("menu_pop",
                                    std::make_shared<engine::AudioClip>("menu_pop", 0.2f));
        audio = world.CreateObject("Audio")->AddComponent<game::TheAudio>();
        menu = MakePanel<GameMenuPanel>("Menu");
        menu->menu_sound = "menu_pop";
        Frames(1);
    }
    // The channel may not exist before the first sound, so a missing source counts as no plays.
    uint64_t Plays() const {
        const engine::AudioSource* ui = audio->GetChannel("ui");
        return ui ? ui->playCount() : 0;
    }
};

TEST_F(GameMenuPanelTest, OpeningAndResumingPlayTheMenuSoundButFollowingAConditionDoesNot) {
    menu->Show(false);
    EXPECT_EQ(Plays(), 1u);
    EXPECT_EQ(audio->GetChannel("ui")->clip()->name(), "menu_pop");
    // Outlasts the 0.2 s clip. On a busy channel a sound would be dropped anyway, and the
    // unchanged count below would prove nothing.
    Seconds(0.5f);
    menu->SetVisible(true); // already visible: no change, no sound
    EXPECT_EQ(Plays(), 1u);
    menu->Show(false); // a direct show is an opening
    EXPECT_EQ(Plays(), 2u);

    Seconds(0.3f); // a busy channel drops a sound that does not interrupt
    menu->OnClickResume();
    EXPECT_EQ(Plays(), 3u);
    EXPECT_FALSE(menu->IsVisible());
    menu->SetVisible(false);
    EXPECT_EQ(Plays(), 3u);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f); // the chase never stopped
}

TEST_F(GameMenuPanelTest, RestartReloadsTheRunAndQuitGoesToTheStart) {
    int runs = 0;
    world.RegisterScene("Run_City", [&](engine::World& w) {
        ++runs;
        engine::GameObject* o = w.CreateObject("Menu");
        o->AddComponent<engine::AlphaGroup>();
        o->AddComponent<GameMenuPanel>();
    });
    world.RegisterScene("Start", [](engine::World&) {});
    world.LoadScene("Run_City");
    Frames(1);
    GameMenuPanel::Get()->OnClickRestart();
    Frames(1);
    // One run comes from LoadScene and one from the restart. The scene name is the same before and
    // after, so this count is what shows the reload.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(world.activeSceneName(), "Run_City");
    GameMenuPanel::Get()->OnClickQuit();
    Frames(1);
    EXPECT_EQ(world.activeSceneName(), "Start");
}

} // namespace
