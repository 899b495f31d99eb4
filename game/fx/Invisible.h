#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Hides a marker or volume that is drawn only so a scene can be laid out: on
// its first frame it turns off the first shape on its object or below, then
// turns itself off.
class Invisible : public engine::Behaviour {
public:
    void Start() override;
};

} // namespace game
