#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

// What every heist controller shares: the hero figure that cheers, the
// effect, music and sound of a solved puzzle, the scene's opening, and the
// one success sequence that closes every puzzle and leads on to the run.
// Each controller keeps its own solved flag and sets it before calling
// PlaySuccess, so the sequence runs once however long the solution holds.
class HeistPuzzle : public engine::Behaviour {
public:
    engine::Animator* hero = nullptr; // the hero figure, trigger "Success"
    std::string end_fx;               // template of the success effect
    std::vector<std::string> music;   // clips by name; one is drawn per scene
    std::string success;              // clip by name

    static constexpr float kMusicVolume = 0.4f;
    static constexpr float kSoundVolume = 0.8f;
    static constexpr const char* kCompletedEvent = "puzzle_completed_";

    // The two timed steps that close a scene: the curtain falls, then the run
    // is loaded. Each controller names them its own way.
    struct Finale {
        const char* curtain_call; // name of the first timed call
        float curtain_delay;
        const char* run_call; // name of the second
        float run_delay;
        engine::Vec3 fx_at; // where end_fx appears
    };

    // The scene fades in from black to one of the controller's tunes, with
    // analytics started as a run scene starts them.
    void OpenScene();
    // The hero cheers, `between` runs (the cliff hides its hint there), the
    // two closing calls are scheduled, then the effect, the sound and the
    // analytics event.
    void PlaySuccess(const Finale& finale, void (*between)(HeistPuzzle&) = nullptr);
    static void ShowCurtain();
    static void GoToRun();
};

} // namespace game
