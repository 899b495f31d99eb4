#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <string>
#include <vector>

namespace game {

// A puddle on the road: whatever runs or drives into it (the hero, a police
// car) throws up a splash where it went in, once for each time it enters.
class PuddleSplash : public engine::Behaviour {
public:
    std::string splash;       // template of the splash
    float half_width = 1.0f;  // across the road (x)
    float half_length = 1.0f; // along the road (z)
    float car_scale = 1.8f;   // a car throws up more than a foot

    void Update() override;

    // Whether a point on the ground lies in the puddle.
    bool Covers(const engine::Vec3& at) const;

private:
    void Splash(const engine::Vec3& at, float scale);

    bool hero_in_ = false;
    // Compared only, never followed: the cars that stood in the puddle last
    // frame, so each one splashes as it enters and not every frame after.
    std::vector<const void*> cars_in_;
    std::vector<const void*> cars_now_;
};

} // namespace game
