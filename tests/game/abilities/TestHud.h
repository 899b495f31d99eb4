#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "game/core/AbilitySlots.h"
#include "game/core/PlayerCharacter.h"
#include "game/data/AbilityData.h"

#include <deque>

namespace game::testing {

// The part of the run's HUD the abilities lean on: a few ability buttons whose
// timers count the cooldowns, registered with the hero the way the HUD
// registers its own, and a press that restarts the cooldown and fires the
// ability backward and up with automatic aiming, as a press on a HUD button
// does.
class TestHud : public engine::Behaviour {
public:
    struct Button final : AbilitySlots::Slot {
        const AbilityData* ability = nullptr;
        float cooldown = 0.0f;
        float timer = 0.0f; // since the last use, or the grant

        bool CanUse() const override { return cooldown < timer; }
        float GetThrowTimerPercent() const override { return timer / cooldown; }
        void ResetCooldown() override { timer = 0.0f; }
        void OnClick() {
            timer = 0.0f;
            if (PlayerCharacter* hero = PlayerCharacter::Get()) {
                hero->DoAbility(ability->type, engine::Vec3(0.0f, 0.5f, 1.0f), true);
            }
        }
    };

    static constexpr int kSlots = 6;
    std::deque<Button> buttons;
    int ability_index = 0; // buttons in use

    static inline TestHud* _instance = nullptr;

    void OnCreate() override {
        _instance = this;
        AbilitySlots::SetFinder([](AbilityType type) -> AbilitySlots::Slot* {
            return _instance ? _instance->GetAbilityButton(type) : nullptr;
        });
    }
    void OnDestroy() override {
        _instance = nullptr;
        AbilitySlots::SetFinder(nullptr);
    }
    void Update() override {
        for (Button& b : buttons) {
            b.timer += world().time().deltaTime();
        }
    }

    // Only abilities with a button of their own get one, while slots are free.
    void AddAbilityButton(AbilityType type) {
        const AbilityData* a = AbilityData::Get(type);
        if (!a || !a->activate_ability || GetAbilityButton(type) || ability_index >= kSlots) {
            return;
        }
        Button& b = buttons.emplace_back();
        b.ability = a;
        b.cooldown = a->cooldown;
        ++ability_index;
    }
    Button* GetAbilityButton(AbilityType type) {
        for (Button& b : buttons) {
            if (b.ability->type == type) {
                return &b;
            }
        }
        return nullptr;
    }
};

} // namespace game::testing
