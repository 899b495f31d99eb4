#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Camera;
class ShapeRenderer;
class Transform;
struct Rect;
} // namespace engine

namespace game {

// The police helicopter. It hangs high off to one side of the hero and, in
// waves timed by the level, drops to a lane just behind him and fires missiles
// at him; each pause between waves is shorter than the last, down to a floor.
// A car flung into it, or the end of a won run, brings it down in flames. The
// scene holds at most one; `_instance` is it while it exists.
class Helico : public engine::Behaviour, public engine::SceneSingleton<Helico> {
public:
    float move_speed = 10.0f; // replaced by the hero's speed + 2 on the first frame
    float follow_dist = 10.0f;
    float shoot_interval = 4.0f; // these four come from the level
    float wave_duration = 10.0f;
    float wave_interval = 30.0f;
    float wave_interval_dec = 10.0f;
    engine::Animator* helico = nullptr;     // the body: "Death"; the wreck burns here
    engine::Animator* helico_guy = nullptr; // the gunner: "Shoot"; turned to the hero
    std::string missile_prefab;
    engine::Weak<engine::Transform> missile_root; // launch point
    std::string shoot_audio;                      // optional: the launch
    std::string death_audio;                      // optional: the wreck going down

    engine::Vec3 start_pos{0.0f};
    engine::Vec3 start_offset{0.0f};
    engine::Vec3 current_targ{0.0f};
    bool is_active = false;
    bool is_dead = false; // set once
    float side = 1.0f;
    float wave_timer = 0.0f;
    float shoot_timer = 0.0f;
    int32_t shots_fired = 0; // the first of a level that introduces it is gentler

    static constexpr float kLift = 10.0f;             // climbs this on its first frame
    static constexpr float kWaitAside = 5.0f;         // between waves: this much further out
    static constexpr float kWaitAbove = 10.0f;        // and this much higher
    static constexpr float kMinInterval = 5.0f;       // the pauses never get shorter
    static constexpr float kLaunchDelay = 0.5f;       // from the gunner's aim to the missile
    static constexpr float kGentleLaunchDelay = 1.0f; // ...on an introduction's first shot
    static constexpr float kWreckStep = 0.5f;         // between the wreck's four blasts
    static constexpr int kWreckBlasts = 4;
    static constexpr float kSinkSpeed = 3.0f; // the wreck settles back to its start height
    // Pixels, as a fraction of the screen's shorter side, kept between it and
    // the edges of the street's view, and above the hero's head.
    static constexpr float kViewMargin = 0.02f;
    static constexpr float kHeroHeadroom = 2.4f;  // world units above his feet
    static constexpr float kHeroHalfWidth = 0.8f; // and either side of him
    static constexpr float kReach = 5.0f;         // from its middle to its rotor tips and tail
    static constexpr float kPosePad = 0.03f;      // of its size on the screen, each side
    bool IsActive() const { return is_active; }

    void Kill();
    void Shoot();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnDestroy() override;

private:
    void Follow(float dt);
    // `goal` moved across the camera's view so that the whole machine, rotor
    // and tail, shows in the part of the screen the HUD leaves to the street
    // and above the hero; unchanged while no run camera and HUD are up.
    engine::Vec3 KeptInView(const engine::Vec3& goal) const;
    // The screen rectangle its parts would cover, moved by `shift`.
    bool ScreenBounds(const engine::Camera& cam, const engine::Vec3& shift,
                      engine::Rect& out) const;
    void AimGunner(float dt);
    void AdvanceWaves(float dt);
    // Whether a missile may still leave: the wait between the aim and the
    // launch may see the jet arrive, the helicopter fall or the run end.
    bool MayLaunch() const;
    engine::Routine ShootRoutine();
    engine::Routine WreckRoutine();

    std::vector<const engine::ShapeRenderer*> parts_; // what the player sees of it
};

} // namespace game
