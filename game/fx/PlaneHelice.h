#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace game {

// A propeller that spins about its own z axis.
class PlaneHelice : public engine::Behaviour {
public:
    float helice_speed = 0.0f; // degrees per second
    engine::Transform* t = nullptr;

    void Start() override;
    void Update() override;
};

} // namespace game
