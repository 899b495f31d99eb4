#pragma once

#include "game/ui/UIPanel.h"

#include <string>

namespace game {

// The in-run menu: resume, restart, quit. Opening it leaves time running - the
// chase goes on behind it - so it is a breather, not a pause.
class GameMenuPanel : public UIPanel {
public:
    std::string menu_sound; // authored: a clip of the library

    static GameMenuPanel* _instance;
    static GameMenuPanel* Get() { return _instance; }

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
