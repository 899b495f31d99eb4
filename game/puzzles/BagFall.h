#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

namespace game {

// The bag of loot the cliff heist's accomplice drops. It falls straight down
// once thrown; the floor loses it, the cart's catching zone keeps it.
class BagFall : public engine::Behaviour {
public:
    float fall_speed = 5.0f;
    bool thrown = false;
    engine::Vec3 start_pos{0.0f};

    // How far from the cart's middle a caught bag settles, either way.
    static constexpr float kInsideCart = 0.5f;

    // Leaves the hand and falls from above the cart's line (only `z` of
    // `posZ` is used).
    void Throw(const engine::Vec3& posZ);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
};

} // namespace game
