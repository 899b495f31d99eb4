#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Button;
class Image;
} // namespace engine

namespace game {

class AbilityData;

// One in-run ability slot of the HUD: it holds an ability, counts its cooldown,
// draws the cooldown as an emptying overlay, and fires the ability when pressed.
// The buttons are the only keepers of ability cooldowns. A free slot is hidden
// and so does no per-frame work: its timer stays at zero until an ability
// arrives, and a new ability is ready a full cooldown after it was granted.
class AbilityButtonGame : public engine::Behaviour {
public:
    engine::Button* button = nullptr;
    engine::Animator* anim = nullptr; // optional: runs only while the ability is ready
    engine::Image* icon = nullptr;
    engine::Image* fill = nullptr; // the cooldown overlay
    const AbilityData* ability = nullptr;
    float cooldown = 2.0f; // replaced by the ability's own
    float timer = 0.0f;    // seconds since the last use (or the assignment)

    // The cooldown is the one of the ability's level in this run.
    void SetAbility(const AbilityData* adata, int32_t level = 1);
    void OnClick();
    bool CanUse() const { return cooldown < timer; }
    float GetThrowTimerPercent() const;
    void ResetCooldown() { timer = 0.0f; }

    void OnCreate() override;
    void Update() override;
};

} // namespace game
