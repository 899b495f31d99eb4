#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/puzzles/HeistPuzzle.h"

namespace game {

class Vault;

// The vault heist's controller: circles drawn round the middle of the screen
// turn the dials. Clockwise circles turn dial 1 and dial 3 together,
// anticlockwise ones dial 3 alone; dial 2 keeps its authored turn. Once the
// door is open, the success sequence leads on to the run.
class VaultPuzzle : public HeistPuzzle, public engine::SceneSingleton<VaultPuzzle> {
public:
    Vault* vault = nullptr;
    bool ended = false;
    float timer = 0.0f;

    // The turn one frame's drag gives: its length, signed +1 going clockwise
    // round the centre and -1 anticlockwise, 0 straight through it. A still
    // finger, or one on the very centre, turns nothing.
    static float DragTurn(const engine::Vec3& move_dir, const engine::Vec3& move_pos);

    void AfterOpen() { ShowCurtain(); }
    void AfterOpen2() { GoToRun(); }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
