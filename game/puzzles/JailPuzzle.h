#pragma once

#include "engine/core/SceneSingleton.h"
#include "game/puzzles/HeistPuzzle.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// The jailbreak heist: two gear-driven mechanisms push the cell's bars
// sideways, the left half of the screen driving one and the right half the
// other. Dragging up pushes a mechanism's bars towards +x, down towards -x;
// once every bar stands within kCentred of the middle the cell opens.
class JailPuzzle : public HeistPuzzle, public engine::SceneSingleton<JailPuzzle> {
public:
    float gear_speed = 5.0f; // half-turns of gear per unit of mechanism value
    float bar_speed = 1.0f;  // value per unit of drag per second
    float bar_max = 2.0f;    // sideways offset of the bars at a value of +-1
    engine::Transform* gear_left = nullptr;
    engine::Transform* gear_right = nullptr;
    std::vector<engine::Transform*> jail_bars;
    std::vector<engine::Transform*> bars_left;
    std::vector<engine::Transform*> bars_right;
    engine::GameObject* ui_tuto = nullptr;
    float val_left = 0.0f; // -1 .. 1
    float val_right = 0.0f;
    bool completed = false;

    static constexpr float kCentred = 0.25f;

    // A start drawn from -1 .. 1, pushed out of the middle: below 0.5 either
    // way it is doubled.
    static float SpreadStart(float drawn);
    // Every bar at |x| <= kCentred; true for a cell without bars.
    bool AllCentred() const;

    void AfterOpen() { ShowCurtain(); }
    void AfterOpen2() { GoToRun(); }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceGears();
    void PlaceBars();
};

} // namespace game
