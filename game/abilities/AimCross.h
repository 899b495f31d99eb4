#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

namespace engine {
class Image;
class ShapeRenderer;
class Transform;
} // namespace engine

namespace game {

// The cross under the player's finger while he aims. It lies where the aim ray
// meets a plane just over the hero's head that faces the camera (in jet mode, a
// level plane two units up), and its ring fills while no ability is ready. It
// only shows: nothing in the run reads it back.
class AimCross : public engine::Behaviour, public engine::SceneSingleton<AimCross> {
public:
    float move_speed = 4.0f;                   // glide toward the aim point
    engine::Weak<engine::Transform> aim_pivot; // optional; the hero when absent
    engine::Image* cooldown_fill = nullptr;    // the ring
    engine::ShapeRenderer* render = nullptr;   // found among the children; alpha is the fade

    bool visible = false; // the ray met the plane this frame
    engine::Vec3 start_pos{0.0f};
    bool is_active = false; // the player is aiming

    static constexpr float kFadePerSecond = 2.0f;
    static constexpr float kJetPlaneHeight = 2.0f;
    bool IsActive() const { return is_active; }

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
