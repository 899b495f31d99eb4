#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A short effect that rides along with the hero (a sparkle on a pick-up) and
// clears itself after a few seconds.
class CollectFX : public engine::Behaviour {
public:
    static constexpr float kLifeSeconds = 4.0f;

    void Start() override;
    void Update() override;
};

} // namespace game
