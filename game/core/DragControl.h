#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"

namespace game {

// The heist puzzles' drag: how far the finger has moved from a start point that
// creeps after it, capped in length. A finger that stops sees the drag fade to
// nothing as the start point catches up, so a dial or bar only turns while the
// finger keeps going.
class DragControl : public engine::Behaviour, public engine::SceneSingleton<DragControl> {
public:
    float drag_max = 0.1f;   // longest drag reported, normalised screen units
    float drag_decel = 1.0f; // how fast the start point follows, units per second
    engine::Vec3 start_pos{0.0f};
    engine::Vec3 move_dir{0.0f}; // the capped drag
    engine::Vec3 move_pos{0.0f}; // the pointer; kept after release
    bool hold = false;

    const engine::Vec3& GetMoveDir() const { return move_dir; }
    const engine::Vec3& GetMovePos() const { return move_pos; }
    bool IsHolding() const { return hold; }
    // The mouse in (-1 .. 1, -1 .. 1, 0), 0 at the centre of the screen.
    engine::Vec3 GetNormalizedMousePos() const;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
