#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Streaks at the edges of the run's picture that rush past the camera: each
// child slides toward the camera along its own forward axis and, once past
// `near_z`, starts again at `far_z`. They hold still while the run is paused
// or over, as the street does.
class SpeedLines : public engine::Behaviour {
public:
    float speed = 9.0f; // units per second, in the camera's own space
    float near_z = 1.2f;
    float far_z = 4.2f;

    void Update() override;
};

} // namespace game
