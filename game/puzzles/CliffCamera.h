#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace game {

// Marks the object the cliff heist's controller moves between the bottom and
// the top of the cliff; it does nothing itself.
class CliffCamera : public engine::Behaviour, public engine::SceneSingleton<CliffCamera> {
public:
    void Start() override { Claim(); }
    void OnDestroy() override { Release(); }
};

} // namespace game
