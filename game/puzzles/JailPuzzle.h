#pragma once

#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"
#include "game/puzzles/HeistPuzzle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class ShapeRenderer;
class Transform;
} // namespace engine

namespace game {

// The jailbreak heist: two gear-driven mechanisms push the cell's bars
// sideways, the left half of the screen driving one and the right half the
// other. Dragging up pushes a mechanism's bars towards +x, down towards -x,
// as far on screen as the finger goes, so the bars stay under it; once every
// bar stands within kCentred of the middle the cell opens. A side whose bars
// come into line clicks into its slots and lights its lamp.
class JailPuzzle : public HeistPuzzle, public engine::SceneSingleton<JailPuzzle> {
public:
    float gear_speed = 5.0f; // half-turns of gear per unit of mechanism value
    float bar_speed = 1.0f;  // on-screen bar travel per pixel of drag (1: one to one)
    float bar_max = 2.0f;    // sideways offset of the bars at a value of +-1
    std::string click_sound; // clip by name, as a side's bars click into line
    engine::ShapeRenderer* lamp_left = nullptr; // lit while that side is in line
    engine::ShapeRenderer* lamp_right = nullptr;
    engine::Vec4 lamp_colour{0.3f, 0.05f, 0.05f, 1.0f};
    engine::Vec4 lamp_lit_colour{0.2f, 1.0f, 0.3f, 1.0f};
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
    // Screen pixels a bar travels for a unit of its sideways offset, from the
    // camera that shows it; 0 when there is no camera or no bar.
    float PixelsPerUnit() const;
    // Mechanism value for a vertical drag of `pixels` (up positive).
    float ValueForDrag(float pixels) const;

    void AfterOpen() { ShowCurtain(); }
    void AfterOpen2() { GoToRun(); }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceGears();
    void PlaceBars();
    // Moves a side by `by`; one that comes into line clicks onto its slots
    // exactly and holds there until dragged past the catch again.
    void DriveSide(float& value, float& pull, bool& in_line, engine::ShapeRenderer* lamp, float by);

    engine::Vec2 last_finger_{0.0f};
    float pull_left_ = 0.0f; // slack taken up while a side is in line
    float pull_right_ = 0.0f;
    bool in_line_left_ = false;
    bool in_line_right_ = false;
};

} // namespace game
