#include "game/ui/SettingsPanel.h"

#include "engine/audio/AudioListener.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerData.h"
#include "game/services/Vibration.h"

namespace game {

void SettingsPanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void SettingsPanel::OnDestroy() {
    Release();
}

void SettingsPanel::Show(bool instant) {
    UIPanel::Show(instant);
    RefreshPanel();
}

void SettingsPanel::RefreshPanel() {
    const PlayerData* profile = PlayerData::Get();
    if (!profile) {
        return;
    }
    if (audio_button) {
        audio_button->sprite = profile->audio_on ? audio_on : audio_off;
    }
    if (vibration_button) {
        vibration_button->sprite = profile->vibration_on ? vibrate_on : vibrate_off;
    }
}

void SettingsPanel::OnClickAudio() {
    PlayerData* profile = PlayerData::Get();
    if (!profile) {
        return;
    }
    profile->audio_on = !profile->audio_on;
    engine::AudioListener::SetVolume(profile->audio_on ? 1.0f : 0.0f);
    RefreshPanel();
}

void SettingsPanel::OnClickVibrate() {
    PlayerData* profile = PlayerData::Get();
    if (!profile) {
        return;
    }
    profile->vibration_on = !profile->vibration_on;
    // The switch takes effect at once, here too: turned off, nothing buzzes
    // before the next run; turned on, the sample pulse below is felt even if
    // haptics were off when the scene started.
    Vibration::active = profile->vibration_on;
    RefreshPanel();
    if (profile->vibration_on) {
        Vibration::TriggerHeavyImpact();
    }
}

void SettingsPanel::Update() {
    UIPanel::Update();
    // Back keeps the switches as they stand, as OK does.
    if (visible && TakeBack(world())) {
        OnClickOK();
    }
}

void SettingsPanel::OnClickOK() {
    if (PlayerData* profile = PlayerData::Get()) {
        profile->Save();
    }
    Hide(false);
}

} // namespace game
