#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

#include <string>

namespace game {

// The in-run pause menu: resume, restart, quit. The run (TheGame) opens it and
// holds the chase still behind it; Resume, or the back key, closes it and hands
// the run its count back into play.
class GameMenuPanel : public UIPanel, public engine::SceneSingleton<GameMenuPanel> {
public:
    std::string menu_sound; // authored: a clip of the library

    // What the menu control calls; each opening plays the menu sound.
    void Show(bool instant) override;
    void OnClickResume();
    void OnClickRestart();
    void OnClickQuit();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayMenuSound();
};

} // namespace game
