#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class PoliceOnCar;
class ThreatMark;

// A police car or truck: it comes up from behind on a fixed lane and races past
// the hero, killing him on contact and running down officers in its way. Its
// rider jumps off as it passes, and a car that carries an officer on foot lets
// him out then, beside the hero, to join the chase. A blast wrecks it where it stands; the hero's
// ramp sends it flying up to burst. Every car that exists is in `car_list`, in
// creation order. The last stretch before it reaches the hero, its lane is
// marked on the road around him: he is behind the camera's view until it passes.
class PoliceCar : public engine::Behaviour {
public:
    float move_speed = 10.0f; // along -z, units/s
    std::string drop_prefab;  // optional: the officer let out as the rider jumps

    // State.
    bool exploded = false;                // wrecked by a blast or a ramp; set once
    engine::Animator* animator = nullptr; // the body's: "Explode", "FlyUp"
    engine::Weak<PoliceOnCar> police;     // the rider, while he exists
    bool dropped = false;                 // the officer on foot is out; set once
    engine::Weak<ThreatMark> lane_mark;   // while it is about to come past
    bool lane_marked = false;             // a car comes past once: its lane is marked once

    static inline std::vector<PoliceCar*> car_list;

    void Explode();
    bool IsExploded() const { return exploded; }
    bool IsFar() const;
    void FlyUpAfter();

    static void ExplodeInRange(const engine::Vec3& pos, float range);
    // The car not yet wrecked nearest to `pos`, strictly within `range`.
    static PoliceCar* GetNearest(const engine::Vec3& pos, float range);
    static const std::vector<PoliceCar*>& GetAll() { return car_list; }

    static constexpr float kRiderJumpDistance = 6.0f;
    static constexpr float kRemoveDistance = 50.0f;
    static constexpr float kFlyUpSeconds = 3.0f;
    // The lane shows this long before the car's front reaches the hero: a
    // person's reaction and the steer across a lane, with room to spare.
    static constexpr float kWarnSeconds = 1.6f;
    // Along the road, from just in front of the hero back towards the car.
    static constexpr float kMarkLength = 9.0f;
    static constexpr float kMarkAhead = -3.5f;

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnDestroy() override;

private:
    void SwitchOffRider();
    // Whether its front will reach the hero within kWarnSeconds (or has, and
    // it is still alongside him).
    bool IsAboutToPass() const;
    void MarkLane();
    void DropOfficer();
};

} // namespace game
