#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"

#include <vector>

namespace engine {
class GameObject;
class ShapeRenderer;
} // namespace engine

namespace game {

// A warning painted on the road where a threat will strike, so the player sees
// it in time to steer: the disc where a missile will burst, the strip of a lane
// a car is about to come up. It keeps a fixed x and runs at the hero's depth
// (plus `ahead`), lies flat whatever its threat is doing, pulses so that it
// reads on any street, and goes when its threat does.
class ThreatMark : public engine::Behaviour {
public:
    // Registered by content; a scene without them simply shows no marks.
    static constexpr const char* kBurstTemplate = "threat_mark_burst";
    static constexpr const char* kLaneTemplate = "threat_mark_lane";
    static constexpr float kHeight = 0.03f;   // just over the road, under everything on it
    static constexpr float kPulseRate = 4.0f; // pulses per second
    static constexpr float kPulseLow = 0.45f; // share of the full alpha at the pulse's dip

    float x = 0.0f;
    float ahead = 0.0f;                         // towards -z from the hero's feet
    engine::Weak<engine::GameObject> threat;    // the mark goes when this goes
    std::vector<engine::ShapeRenderer*> shapes; // pulsed; their authored alpha is the peak

    // Puts a mark of `kind` on x, sized `width` across and `length` along the
    // road, owned by `owner`; null when the scene has no such template.
    static ThreatMark* Place(engine::World& world, const char* kind, engine::GameObject& owner,
                             float x, float width, float length, float ahead);
    void Follow();

    void Start() override;
    void Update() override;

private:
    std::vector<float> peak_; // each shape's authored alpha
    float clock_ = 0.0f;
};

} // namespace game
