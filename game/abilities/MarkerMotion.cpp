/*
 * Single steps toward a goal that keep no state of their own; TargetCross passes rates already
 * multiplied by the frame time.
 */
#include "game/abilities/MarkerMotion.h"

#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"

namespace game {

using engine::Vec3;
namespace math = engine::math;

void MarkerMotion::Fade(engine::ShapeRenderer* render, bool shown, float max_step) {
    if (render) {
        render->colour.a = math::MoveTowards(render->colour.a, shown ? 1.0f : 0.0f, max_step);
    }
}

void MarkerMotion::Glide(engine::Transform& t, const Vec3& goal, bool snap_depth, float max_step) {
    Vec3 p = math::MoveTowards(t.position(), goal, max_step);
    // The step above was measured in all three axes, so a large depth gap leaves less of it for
    // sideways and upward movement.
    if (snap_depth) {
        p.z = goal.z;
    }
    t.SetPosition(p);
}

void MarkerMotion::Face(engine::Transform& t, const Vec3& camera) {
    t.SetRotation(math::LookRotation(camera - t.position(), math::kUp));
}

} // namespace game
