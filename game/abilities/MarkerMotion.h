#pragma once

#include "engine/math/MathUtil.h"

namespace engine {
class ShapeRenderer;
class Transform;
} // namespace engine

namespace game {

// How the aiming markers move: they fade rather than pop, glide sideways and
// up rather than jump (but take the goal's depth at once, so they never trail
// behind the scene), and always turn to the camera.
class MarkerMotion {
public:
    // Alpha toward 1 when shown, else 0, by at most `max_step`; colour kept.
    static void Fade(engine::ShapeRenderer* render, bool shown, float max_step);
    static void Glide(engine::Transform& t, const engine::Vec3& goal, bool snap_depth,
                      float max_step);
    // Forward axis from the marker to the camera, with the world's up.
    static void Face(engine::Transform& t, const engine::Vec3& camera);
};

} // namespace game
