#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"

namespace game {

// The run's input, recomputed every frame from the pointer as it stands: a
// finger (or the mouse) in the bottom quarter of the screen steers by where it
// is, anywhere above aims, and lifting it up there shoots. A press that lands
// on an interface control belongs to that control alone. On a desktop A and D
// steer too. Nothing is queued, so a reader always sees this frame's hands (or
// the previous frame's, depending on who runs first).
class PlayerControls : public engine::Behaviour, public engine::SceneSingleton<PlayerControls> {
public:
    bool is_moving = false;    // steering of a useful size this frame
    bool is_holding = false;   // pressed, and not on an interface element
    bool is_aiming = false;    // an aiming input this frame
    engine::Vec3 move{0.0f};   // steering: x in -1 .. 1
    engine::math::Ray aim_ray; // the last aiming ray; kept between frames
    float shoot_timer = 0.0f;  // seconds since the last shot
    // The press under way began on an interface control: until it lifts it
    // neither steers, aims nor shoots, even once it slides off the control or
    // the control goes away (the pause menu's resume closes the menu under it).
    bool press_on_interface = false;

    // Screen-percent height below which a pointer steers rather than aims.
    static constexpr float kSteerZoneTop = -0.5f;
    // Shots closer together than this are one shot (a lifted finger also
    // reports a mouse-up in the same frame).
    static constexpr float kShotSpacing = 0.1f;

    bool IsMoving() const { return is_moving; }
    bool IsHolding() const { return is_holding; }
    bool IsAiming() const { return is_aiming; }
    const engine::math::Ray& GetAim() const { return aim_ray; }
    const engine::Vec3& GetMove() const { return move; }

    // Pixels (origin bottom-left) to -1 .. 1 on both axes, 0 at the centre.
    engine::Vec2 GetScreenPercent(const engine::Vec2& pointer) const;
    void DoMovement(const engine::Vec2& pointer);
    void DoAiming(const engine::Vec2& pointer);
    void DoShoot();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A press on a HUD button must not also steer or aim.
    bool PointerOverInterface() const;
    bool InSteerZone(const engine::Vec2& pointer) const {
        return GetScreenPercent(pointer).y < kSteerZoneTop;
    }
};

} // namespace game
