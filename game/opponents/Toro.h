#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class Animator;
}

namespace game {

// The bull: it stands by the course (only in some runs, as the level's odds
// say) until the player taps it, or a bubble lets it loose already angry. Then
// it closes in from behind the hero on a schedule, charges straight on along
// the course, and later is gone. Whatever it runs into suffers: officers go
// down, cars are wrecked, and the hero is tackled.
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

    static constexpr float kScheduleRate = 0.08f; // per second
    static constexpr float kChargeAt = 0.5f;      // the schedule where it charges
    static constexpr float kRemoveAt = 2.0f;      // and where it is gone
    static constexpr float kChargeReach = 10.0f;  // the charge aims this far on
    static constexpr float kMinExtraSpeed = 2.0f; // over the hero's

    bool IsActive() const { return active; }

    void Start() override;
    void Update() override;
    void OnTap() override;
    void OnTriggerEnter(engine::GameObject& other) override;

private:
    void Strike();
};

} // namespace game
