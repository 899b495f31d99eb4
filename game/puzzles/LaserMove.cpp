/*
 * Steps the object towards one of two end points each frame and flips rewind on arrival, which
 * swaps the goal for the next frame.
 */
#include "game/puzzles/LaserMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void LaserMove::Start() {
    start_pos = transform().position();
}

void LaserMove::Update() {
    const engine::Vec3 goal = rewind ? start_pos : start_pos + move_direction;
    const engine::Vec3 at = engine::math::MoveTowards(transform().position(), goal,
                                                      move_speed * world().time().deltaTime());
    transform().SetPosition(at);
    // MoveTowards stops at the goal instead of passing it, so even an oversized step arrives.
    if (engine::math::Distance(at, goal) < kArrived) {
        rewind = !rewind;
    }
}

} // namespace game
