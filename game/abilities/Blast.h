#pragma once

#include "engine/math/MathUtil.h"

namespace game {

// What every explosion does to the world around it: officers are thrown, cars
// wrecked and loot boxes burst, each through its own range operation. Cars are
// big, so each source gives them a little extra reach.
class Blast {
public:
    // The hand-thrown and laid explosives: officers, then cars, then boxes.
    static void Apply(const engine::Vec3& at, float range, float car_extra);
    // The jet's missile reaches the boxes before the cars.
    static void ApplyBoxesBeforeCars(const engine::Vec3& at, float range, float car_extra);
};

} // namespace game
