#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A background car on the course ahead that drives off along its own forward
// axis and keeps going, even once the hero has run past it. A car that starts
// behind the hero stays parked.
class CarHorizon : public engine::Behaviour {
public:
    float move_speed = 10.0f;
    bool moving = false;

    void Update() override;
};

} // namespace game
