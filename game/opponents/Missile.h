#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <string>

namespace game {

class ThreatMark;

// A helicopter's missile. It is aimed at where the hero is across the road
// when the gunner takes aim (kept off the very edges) and flies to the hero's
// depth there, so a hero who has moved off that line escapes. Its blast kills
// the hero close by, and officers and loot boxes a little further out; cars
// shrug it off. The blast is small enough that, with a truck coming up in
// either lane, the road still holds a gap wider than the hero plus a margin.
// From the moment it leaves, a disc on the road shows the ground its blast
// will cover, so a player who steers off it is safe.
class Missile : public engine::Behaviour {
public:
    float move_speed = 10.0f;   // replaced by the hero's speed + 3 when it leaves
    float explode_range = 3.0f; // the hero dies strictly within this
    std::string explosion;      // optional: the impact
    std::string explode_audio;  // optional
    engine::Vec3 target_pos{0.0f};
    bool exploded = false;           // set once: two touches in one step make one blast
    bool lane_chosen = false;        // the launcher picked the lane (and showed it) before it left
    float extra_speed = kExtraSpeed; // over the hero's; the launcher may make it gentler
    engine::Weak<ThreatMark> mark;

    static constexpr float kLaneX = 2.5f;            // the aim keeps within this of the centre line
    static constexpr float kAimHeight = 1.0f;        // above the hero's feet
    static constexpr float kExtraSpeed = 3.0f;       // over the hero's
    static constexpr float kGentleExtraSpeed = 1.5f; // an introduction's first shot
    static constexpr float kArrival = 0.1f;          // this near the goal, or this low, it bursts
    static constexpr float kSplashRange = 5.0f;      // officers and boxes

    void Explode();
    // Where across the road a missile aimed now at the hero bursts.
    static float LaneFor(float hero_x) { return std::clamp(hero_x, -kLaneX, kLaneX); }
    // How far across the road, either side of its lane, the blast kills.
    float GroundReach() const;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
};

} // namespace game
