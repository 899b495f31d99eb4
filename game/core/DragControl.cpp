/*
 * Each frame samples the pointer into a drag vector: a press zeroes it, holding recomputes it and
 * release clears it, while DragControl::Claim and Release bracket the singleton's life.
 */
#include "game/core/DragControl.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace game {

using engine::Vec3;
namespace math = engine::math;

void DragControl::OnCreate() {
    Claim();
}

void DragControl::OnDestroy() {
    Release();
}

Vec3 DragControl::GetNormalizedMousePos() const {
    const engine::Input& in = world().input();
    const engine::Vec2 p = in.mousePosition();
    // On a screen 1280 wide, x = 320 gives 320 / 1280 * 2 - 1 = -0.5.
    return {p.x / static_cast<float>(in.screenWidth()) * 2.0f - 1.0f,
            p.y / static_cast<float>(in.screenHeight()) * 2.0f - 1.0f, 0.0f};
}

void DragControl::Update() {
    const engine::Input& in = world().input();
    hold = in.mouseHeld();
    if (in.mouseWentDown()) {
        start_pos = GetNormalizedMousePos();
        move_dir = Vec3(0.0f);
        move_pos = start_pos;
    }
    if (hold) {
        const Vec3 target = GetNormalizedMousePos();
        // Measured before the start point moves, so a still finger sees the
        // drag shrink at drag_decel per second.
        move_dir = target - start_pos;
        move_pos = target;
        start_pos = math::MoveTowards(start_pos, target, drag_decel * world().time().deltaTime());
        // Caps length but keeps direction: with drag_max 0.1, (0.3, 0.4) becomes (0.06, 0.08).
        move_dir = math::SafeNormalize(move_dir) * std::min(glm::length(move_dir), drag_max);
    }
    // Comes last so that release overrides any drag computed this frame.
    if (in.mouseWentUp()) {
        move_dir = Vec3(0.0f);
    }
}

} // namespace game
