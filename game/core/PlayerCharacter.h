#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"
#include "game/data/AbilityType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Animator;
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class Police;

// The robber of a run: he runs down the course on his own, steers inside his
// corridor when the controls say so, turns toward where he is heading, and is
// brought down by tackles or killed outright. Every other actor paces itself on
// him, so he is a scene-wide singleton; a vehicle carries its own copy, and the
// one created last is the hero everyone else sees.
class PlayerCharacter : public engine::Behaviour, public engine::SceneSingleton<PlayerCharacter> {
public:
    // Tuning, authored per hero or vehicle. The defaults are the ones the
    // hero's tuning file starts from, so a hero built by hand runs as the
    // game's does.
    static constexpr float kMoveSpeed = 6.0f;
    static constexpr float kMoveRadius = 4.0f;
    static constexpr float kSideSpeed = 3.0f;
    static constexpr float kRotateSpeed = 10.0f;
    static constexpr int32_t kLife = 3;
    static constexpr float kAnimSpeed = 1.0f;
    float move_speed = kMoveSpeed;     // forward run, units per second
    float move_radius = kMoveRadius;   // half-width of the corridor about x = 0
    float side_speed = kSideSpeed;     // sideways speed factor
    float rotate_speed = kRotateSpeed; // turning rate factor
    int32_t life = kLife;              // tackles that bring him down
    float anim_speed = kAnimSpeed;     // playback speed of his animation controller
    float cam_offset_bonus_z = 0.0f;   // extra run-camera distance along the back direction
    float cam_offset_bonus_y = 0.0f;   // extra run-camera height
    std::string money_fx;              // template spawned on each tackle
    std::string throw_sound;           // clip: a thrown object leaves the hand
    std::string ability_sound;         // clip: a placed ability fires
    std::string tackle_sound;          // clip: an officer brings the robber down
    engine::Weak<engine::Animator> volley_girl;     // optional companion
    engine::Weak<engine::GameObject> grind_head;    // optional: the usual face
    engine::Weak<engine::GameObject> surprise_head; // optional: officers are close
    engine::Weak<engine::Transform> tnt_throw_root; // the hand thrown things leave from
    engine::Weak<engine::GameObject> bat;           // optional baseball bat

    // State.
    engine::Animator* animator = nullptr;
    engine::Collider* collide = nullptr;
    engine::Vec3 start_pos{0.0f};
    bool death = false;      // never cleared: death is final for the run
    std::string death_cause; // what brought him down, once he is
    int32_t tackle_count = 0;
    float surprise_timer = 0.0f; // below 0 while the surprised face shows
    bool is_jumping = false;
    float jump_timer = 0.0f;
    int32_t bat_lives = 0;
    engine::Vec3 prev_aim_dir{0.0f};
    // Where the last hand-aimed throw was meant to come down: the ground under
    // the finger, as an offset from the hero, so it rides along with him as the
    // picture does. Unset when the finger pointed above the horizon.
    std::optional<engine::Vec3> aim_offset;

    // How far an aimed throw may reach from the hero, ahead or behind, and how
    // far to either side of the course's centre line.
    static constexpr float kAimReach = 30.0f;
    static constexpr float kAimSideReach = 12.0f;

    // What the rest of the run asks of him.
    float GetDistance() const;
    bool IsDead() const { return death; }
    // A blow that takes a life; the last one brings him down for `cause`.
    void TackleTry(const char* cause = kKilledByTackle);
    // What brings him down, as the game reports it to whoever watches.
    static constexpr const char* kKilledByTackle = "tackle";
    static constexpr const char* kKilledByCar = "car";
    static constexpr const char* kKilledByMissile = "missile";
    static constexpr const char* kKilledByBull = "bull";
    void Kill(const char* cause = kKilledByTackle);
    void JumpEnding();

    // The airborne part of a high jump: from here until he lands he cannot be
    // reached. The ability that sets it off adds its own sound.
    void BeginHighJump();

    // Abilities. Cooldowns live on the HUD buttons; these only fire and ask.
    void DoAbility(AbilityType ability, const engine::Vec3& throw_dir, bool auto_aim);
    void ThrowToward(const engine::math::Ray& ray);
    void ThrowAt(const engine::GameObject* target);
    // `reach` widens the blast; 0 takes dynamite's own at its level in this run.
    void ThrowTNT(const engine::Vec3& throw_dir, bool auto_aim, float reach = 0.0f);
    void ThrowMolotov(const engine::Vec3& throw_dir, bool auto_aim);
    void ThrowDonut(const engine::Vec3& throw_dir, bool auto_aim);
    void ThrowTNT3(const engine::Vec3& throw_dir, bool auto_aim);
    void ThrowExtraTNT(bool auto_aim, float reach = 0.0f);
    // `reach` multiplies what the thrown object reaches: a blast, a lure.
    engine::Routine ThrowRun(std::string prefab, engine::Vec3 throw_dir, bool auto_aim,
                             std::optional<engine::Vec3> aimed = std::nullopt, float reach = 1.0f);
    // The factor an ability's level in this run puts on its reach; 1 when the
    // run does not have it.
    static float ReachOf(AbilityType type);
    bool HasAbilityReady(AbilityType type) const;
    bool HasThrowReady() const;
    float GetNextAbilityCooldown() const;
    void UseBat(Police* police);
    bool HasBat() const { return bat_lives > 0; }

    static constexpr int32_t kBatUses = 3;
    static constexpr float kWindUpSeconds = 0.4f;
    static constexpr float kBatSwingSeconds = 0.5f;
    static constexpr float kRampSeconds = 10.0f;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnDestroy() override;

    // Heights of the jump arc, exposed so the arc's shape has one definition.
    static constexpr float kJumpHeight = 5.0f;
    static constexpr float kJumpPace = 0.6f; // half-turns of the sine per second

private:
    engine::Routine BatRun(engine::Weak<Police> police);
    void Steer(float dt, engine::Vec3& look_dir);
    void UpdateJump(float dt);
    void UpdateSurprise(float dt);
    bool InJetView() const;
};

} // namespace game
