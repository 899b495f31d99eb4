#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

namespace game {

// A heist laser that shuttles for ever between where it starts and an offset
// from there. It turns back once the distance left is below kArrived, so a
// fast display's short frame steps never read as having arrived.
class LaserMove : public engine::Behaviour {
public:
    engine::Vec3 move_direction{0.0f}; // from the start to the far point
    float move_speed = 2.0f;
    engine::Vec3 start_pos{0.0f}; // taken on the first frame
    bool rewind = false;          // heading back to start_pos

    static constexpr float kArrived = 0.01f;

    void Start() override;
    void Update() override;
};

} // namespace game
