#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <string>

namespace game {

// A helicopter's missile. It picks a lane on the hero's side of the course
// when it leaves and flies to the hero's depth on that lane, so a hero who has
// moved off the lane escapes the direct hit. Its blast kills the hero close
// by, and officers and loot boxes a little further out; cars shrug it off.
class Missile : public engine::Behaviour {
public:
    float move_speed = 10.0f;   // replaced by the hero's speed + 3 when it leaves
    float explode_range = 3.0f; // the hero dies strictly within this
    std::string explosion;      // optional: the impact
    std::string explode_audio;  // optional
    engine::Vec3 target_pos{0.0f};
    bool exploded = false; // set once: two touches in one step make one blast

    static constexpr float kLaneX = 2.5f;       // the lanes either side of the centre line
    static constexpr float kAimHeight = 1.0f;   // above the hero's feet
    static constexpr float kExtraSpeed = 3.0f;  // over the hero's
    static constexpr float kArrival = 0.1f;     // this near the goal, or this low, it bursts
    static constexpr float kSplashRange = 5.0f; // officers and boxes

    void Explode();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
};

} // namespace game
