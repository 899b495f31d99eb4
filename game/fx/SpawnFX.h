#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A one-shot effect (a puff, a burst of cash) that removes itself once played.
class SpawnFX : public engine::Behaviour {
public:
    float lifetime = 5.0f; // seconds from its first frame

    void Start() override;
};

} // namespace game
