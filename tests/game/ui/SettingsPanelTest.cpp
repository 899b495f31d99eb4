/*
 * Presses the switches of a settings panel and follows each press to three places: the profile in
 * memory, the engine-wide volume or vibration state, and the save file read back from disk. The
 * first two change with the press itself; the file changes when the panel closes, by OK or by the
 * back key. Volume and the vibration flag are static, so the fixture puts them back after each
 * test.
 */
#include "PanelScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/services/Vibration.h"
#include "game/ui/SettingsPanel.h"

#include <vector>

namespace {

using game::SettingsPanel;

class SettingsPanelTest : public PanelScene {
protected:
    SettingsPanel* panel = nullptr;

    void SetUp() override {
        PanelScene::SetUp();
        // The buttons are assigned inside Build so that they are in place when the panel's
        // creation hook runs.
        world.Build([&] {
            panel = MakePanel<SettingsPanel>("Settings");
            panel->audio_button = world.CreateObject("Audio", root)->AddComponent<engine::Image>();
            panel->vibration_button =
                world.CreateObject("Vibrate", root)->AddComponent<engine::Image>();
        });
        // The two switches start opposite, so a mixed-up sprite shows, and are saved so the file
        // has a known state to differ from.
        profile().audio_on = true;
        profile().vibration_on = false;
        profile().Save();
        Frames(1);
    }
    void TearDown() override {
        engine::AudioListener::SetVolume(1.0f);
        game::Vibration::active = true;
        PanelScene::TearDown();
    }
};

TEST_F(SettingsPanelTest, SwitchesActAtOnceInMemoryAndReachTheFileOnOK) {
    panel->Show(false);
    EXPECT_EQ(panel->audio_button->sprite, "audio_on");
    EXPECT_EQ(panel->vibration_button->sprite, "vibrate_off");

    panel->OnClickAudio();
    EXPECT_FALSE(profile().audio_on);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(panel->audio_button->sprite, "audio_off");
    EXPECT_TRUE(SavedProfile()->audio_on); // not saved yet

    panel->OnClickAudio();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    // The third press leaves sound off while the file still says on, so the last check passes only
    // if OK wrote.
    panel->OnClickAudio();
    panel->OnClickOK();
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(SavedProfile()->audio_on);
}

TEST_F(SettingsPanelTest, TurningVibrationOnIsFeltAtOnceAndOffSilencesIt) {
    game::Vibration::active = false; // the scene started with vibration off
    panel->Show(false);
    panel->OnClickVibrate();
    EXPECT_TRUE(profile().vibration_on);
    EXPECT_TRUE(game::Vibration::active);
    EXPECT_EQ(panel->vibration_button->sprite, "vibrate_on");
    EXPECT_EQ(services.haptics.pulses, std::vector{engine::HapticKind::HeavyImpact});

    panel->OnClickVibrate();
    EXPECT_FALSE(game::Vibration::active);
    // A direct trigger with vibration off must add nothing to the one pulse recorded above.
    game::Vibration::TriggerHeavyImpact();
    EXPECT_EQ(services.haptics.pulses.size(), 1u);
}

TEST_F(SettingsPanelTest, BackClosesThePanelAndKeepsTheSwitchesAsOKDoes) {
    panel->Show(false);
    panel->OnClickAudio();
    world.input().SetKey(engine::Key::Escape, true);
    Frames(1);
    world.input().SetKey(engine::Key::Escape, false);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(SavedProfile()->audio_on);
    panel->Show(false);
    Frames(1); // a key long let go does nothing
    EXPECT_TRUE(panel->IsVisible());
}

} // namespace
