#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"

namespace game {

// The one floating arrow of the map, over the place that has opened last. It
// starts hidden; each place that has just opened moves it over itself.
class MapArrow : public engine::Behaviour, public engine::SceneSingleton<MapArrow> {
public:
    float spin_speed = 90.0f; // degrees per second about the vertical, to catch the eye

    // One unit above `pos`, and shown.
    void MoveTo(const engine::Vec3& pos);
    void Hide();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
