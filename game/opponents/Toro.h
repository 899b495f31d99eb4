#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

class ThreatMark;

// The bull: it stands by the course (only in some runs, as the level's odds
// say) until the player taps it, or a bubble lets it loose already angry. Then
// it closes in from behind the hero on a schedule, charges straight on along
// the course, and later is gone. Whatever it runs into suffers: officers go
// down, cars are wrecked, and the hero is tackled. A little before the charge
// it settles on its lane and the lane is marked on the road, so the hero can
// step off it: a bull that kept turning after him to the last could not be
// dodged by a person.
class Toro : public engine::Behaviour {
public:
    bool active = false; // chasing; set by the template for a released bull
    float move_speed = 20.0f;
    float follow_distance = 15.0f;
    engine::Animator* animator = nullptr;
    std::string angry_audio; // optional: provoked, and each time it strikes
    bool clicked = false;
    bool ended = false; // charging straight on
    float distance_progress = -1.0f;
    bool lane_fixed = false; // it no longer turns after the hero
    float lane_x = 0.0f;
    engine::Weak<ThreatMark> lane_mark;

    static constexpr float kScheduleRate = 0.08f; // per second
    static constexpr float kChargeAt = 0.5f;      // the schedule where it charges
    static constexpr float kRemoveAt = 2.0f;      // and where it is gone
    static constexpr float kChargeReach = 10.0f;  // the charge aims this far on
    static constexpr float kMinExtraSpeed = 2.0f; // over the hero's
    static constexpr float kLaneFixAt = 0.35f;    // the schedule where it settles on its lane
    static constexpr float kMarkLength = 9.0f;    // the lane mark, as a car's
    static constexpr float kMarkAhead = -3.5f;

    bool IsActive() const { return active; }

    // The bulls in the street, standing or loose.
    static const std::vector<Toro*>& GetAll() { return bull_list; }

    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void OnTap() override;
    void OnTriggerEnter(engine::GameObject& other) override;

private:
    void Strike();

    static inline std::vector<Toro*> bull_list;
};

} // namespace game
