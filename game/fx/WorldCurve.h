#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

namespace game {

// Scenery that travels rigidly with the hero (a horizon, a sky dome), keeping
// the offset it had from him on its first frame. It needs a scene with a hero.
class WorldCurve : public engine::Behaviour {
public:
    engine::Vec3 start_offset{0.0f};

    void Start() override;
    // After everyone's per-frame work, so it sits where the hero is this frame.
    void LateUpdate() override;

private:
    bool has_offset_ = false;
};

} // namespace game
