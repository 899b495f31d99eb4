#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <string>

namespace game {

// A bomb dropped from the jet: it flies a straight line, no gravity, and bursts
// just above the ground. It hangs in the air while the run is paused or over.
class MissileBomb : public engine::Behaviour {
public:
    float move_speed = 10.0f;
    float explode_range = 5.0f; // cars get kCarReach more
    std::string explode_fx;
    engine::Vec3 throw_dir{0.0f, -8.0f, -5.0f}; // set by the jet; any length

    static constexpr float kCarReach = 1.0f;
    static constexpr float kBurstHeight = 0.1f;

    void Explode();

    void Update() override;
};

} // namespace game
