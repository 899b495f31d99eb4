#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

// An officer on foot. He does not race the hero: he closes in on a schedule of
// time, trailing `follow_distance` behind until the schedule passes 0, then
// shrinking the gap until it passes 1, when he tackles. A donut on the ground
// draws him off; bats, blasts, cars and the other ability objects put him
// down, and a dead officer far behind is removed. Every officer that exists is
// in `police_list`, in creation order, for the searches of the other actors.
class Police : public engine::Behaviour {
public:
    // State, in the order a frame reads it, then the tuning.
    bool death = false; // set once
    bool bat = false;   // the hero's bat has been spent on him
    float distance_progress = -0.5f;
    engine::Vec3 push_velocity{0.0f};

    // Tuning, authored per officer template; the defaults are the ones an
    // officer's tuning file starts from.
    static constexpr float kMoveSpeed = 4.0f;
    static constexpr float kMoveSpeedLure = 5.0f;
    static constexpr float kFollowDistance = 10.0f;
    static constexpr float kAnimSpeed = 1.0f;
    float move_speed = kMoveSpeed;          // gain of the chase: the step grows with the gap
    float move_speed_lure = kMoveSpeedLure; // gain toward a donut
    float follow_distance = kFollowDistance;
    float anim_speed = kAnimSpeed;
    bool is_river_level = false; // keeps off the river band; his tackle never hurts
    engine::Weak<engine::GameObject> head_neutral; // absent: no head swaps at all
    engine::Weak<engine::GameObject> head_shout;
    engine::Weak<engine::GameObject> head_death;
    std::string dust_prefab;                       // puff when he hits the ground
    std::string tackle_fx;                         // sparks where he hits the hero
    engine::Weak<engine::Transform> center_bone;   // where the puff comes from
    std::vector<engine::AudioClipRef> death_audio; // one is cried when he is knocked down

    // Found when he is made.
    engine::Animator* animator = nullptr;
    engine::Rigidbody* rigid = nullptr;
    engine::Collider* collide = nullptr;

    static inline std::vector<Police*> police_list;

    void Kill();
    void KillTackle(bool damage_player);
    void AfterTackle();
    void AfterTackleDust();
    void Push(const engine::Vec3& vector);
    void Explode(const engine::Vec3& source);
    bool IsDead() const { return death; }
    bool IsFar() const;
    void MoveToTarget(const engine::Vec3& target, float speed);

    static void ExplodeInRange(const engine::Vec3& pos, float range);
    static Police* GetNearest(const engine::Vec3& pos, float range);
    // Whether an officer still up stands closer than `range`: what GetNearest
    // would tell, without walking the rest of the crowd once one is found.
    static bool AnyWithin(const engine::Vec3& pos, float range);
    // As GetNearest, among the officers in the band |x| < radius that the
    // camera shows.
    static Police* GetNearestVisible(const engine::Vec3& pos, float radius, float range);
    static const std::vector<Police*>& GetAll() { return police_list; }

    // The schedule's pace: slower when the hero has bought speed or a vehicle.
    static float ScheduleRate();

    // The river band officers of a river level never stand in.
    static constexpr float kRiverLeft = -7.1f;
    static constexpr float kRiverRight = 7.5f;
    static constexpr float kRemoveDistance = 50.0f;

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnContact(engine::GameObject& other) override;
    void OnDestroy() override;

private:
    void FallDown(); // what every way down shares: solid, heavy, no longer kinematic
    void MoveFrom(const engine::Vec3& from, const engine::Vec3& target, float speed);
    void SpawnDust(const engine::Vec3& at);
};

} // namespace game
