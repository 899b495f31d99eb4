#include "game/puzzles/HeistPuzzle.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/data/LevelData.h"
#include "game/puzzles/ThePuzzleLevel.h"
#include "game/services/Analytics.h"
#include "game/services/TheAudio.h"
#include "game/ui/BlackPanel.h"

namespace game {

void HeistPuzzle::OpenScene() {
    // A player who comes back to the game on a heist meets it before any run
    // has started the analytics; its completion must not be dropped.
    Analytics::Init();
    // A scene authored without music stays quiet rather than reaching past
    // the end of an empty list.
    if (!music.empty()) {
        const int pick = engine::Services::Random().Range(0, static_cast<int>(music.size()));
        if (TheAudio* audio = TheAudio::Get()) {
            audio->PlayMusic(music[static_cast<size_t>(pick)], kMusicVolume, true);
        }
    }
    if (BlackPanel* curtain = BlackPanel::Get()) {
        curtain->Show(true);
        curtain->Hide(false);
    }
}

void HeistPuzzle::PlaySuccess(const Finale& finale, void (*between)(HeistPuzzle&)) {
    if (hero) {
        hero->SetTrigger("Success");
    }
    if (between) {
        between(*this);
    }
    Invoke(finale.curtain_call, finale.curtain_delay, [] { ShowCurtain(); });
    Invoke(finale.run_call, finale.run_delay, [] { GoToRun(); });
    if (!end_fx.empty() && world().HasTemplate(end_fx)) {
        world().Instantiate(end_fx, finale.fx_at);
    }
    if (TheAudio* audio = TheAudio::Get()) {
        audio->PlaySound("success", success, kSoundVolume, false);
    }
    if (const LevelData* level = ThePuzzleLevel::GetLevel()) {
        Analytics::RegisterEvent(kCompletedEvent + level->level_id);
    }
}

void HeistPuzzle::ShowCurtain() {
    if (BlackPanel* curtain = BlackPanel::Get()) {
        curtain->Show(false);
    }
}

void HeistPuzzle::GoToRun() {
    ThePuzzleLevel::GoToRunPart();
}

} // namespace game
