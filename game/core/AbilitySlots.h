#pragma once

#include "game/data/AbilityType.h"

namespace game {

// How the hero reaches the HUD button of an ability, whose timer is that
// ability's cooldown, without knowing the HUD's classes. The run's HUD
// registers its lookup when it is created; until one is registered no ability
// has a button, and so none is ready to fire by aiming.
class AbilitySlots {
public:
    // What the hero needs of one button.
    class Slot {
    public:
        virtual bool CanUse() const = 0;                // its cooldown has run out
        virtual float GetThrowTimerPercent() const = 0; // time since use over cooldown
        virtual void ResetCooldown() = 0;

    protected:
        ~Slot() = default;
    };

    // The button holding `type`, or null.
    using Finder = Slot* (*)(AbilityType type);

    static void SetFinder(Finder finder) { finder_ = finder; }
    static Slot* Find(AbilityType type) { return finder_ ? finder_(type) : nullptr; }

private:
    static inline Finder finder_ = nullptr;
};

} // namespace game
