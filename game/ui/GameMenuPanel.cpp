/*
 * Lays the menu's sound and the run's resume over UIPanel's showing and hiding. The back key goes
 * through the same path as Resume, while restart and quit load a scene instead.
 */
#include "game/ui/GameMenuPanel.h"

#include "engine/core/World.h"
#include "game/core/TheGame.h"
#include "game/services/TheAudio.h"

namespace game {

namespace {
constexpr float kMenuVolume = 0.8f;
}

void GameMenuPanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void GameMenuPanel::OnDestroy() {
    Release();
}

void GameMenuPanel::Start() {
    UIPanel::Start();
}

void GameMenuPanel::Update() {
    UIPanel::Update();
    // A hidden menu never calls TakeBack, so it takes no back press.
    if (visible && TakeBack(world())) {
        OnClickResume();
    }
}

void GameMenuPanel::PlayMenuSound() {
    if (TheAudio* audio = TheAudio::Get()) {
        audio->PlaySound("ui", menu_sound, kMenuVolume, false);
    }
}

void GameMenuPanel::Show(bool instant) {
    UIPanel::Show(instant);
    PlayMenuSound();
}

void GameMenuPanel::OnClickResume() {
    // With no menu up, this ends before the sound and before the run is told to resume.
    if (!visible) {
        return;
    }
    Hide(false);
    PlayMenuSound();
    if (TheGame* game = TheGame::Get()) {
        game->ResumeFromMenu();
    }
}

void GameMenuPanel::OnClickRestart() {
    // The level context keeps its level to load, so the same run starts over.
    world().LoadScene(world().activeSceneName());
}

void GameMenuPanel::OnClickQuit() {
    world().LoadScene("Start");
}

} // namespace game
