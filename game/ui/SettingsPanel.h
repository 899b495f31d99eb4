#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

#include <string>

namespace engine {
class Image;
}

namespace game {

// The sound and vibration switches of the map's menu. A switch acts on the
// profile in memory at once (the sound mutes the moment it is turned off); the
// save file gets it when OK is pressed, or with the next save made for any
// other reason.
class SettingsPanel : public UIPanel, public engine::SceneSingleton<SettingsPanel> {
public:
    engine::Image* audio_button = nullptr;
    engine::Image* vibration_button = nullptr;
    std::string audio_on = "audio_on"; // sprites
    std::string audio_off = "audio_off";
    std::string vibrate_on = "vibrate_on";
    std::string vibrate_off = "vibrate_off";

    void Show(bool instant) override;
    void RefreshPanel();
    void OnClickAudio();
    void OnClickVibrate();
    void OnClickOK();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
