/*
 * Watches three dials and swings the door once they are all near their mark. Unlock starts a
 * one-second wait during which the dials settle to zero, then Open lets the door turn. Both act
 * once, guarded by unlocked and opened.
 */
#include "game/puzzles/Vault.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/services/Vibration.h"

namespace game {

namespace math = engine::math;

void Vault::Randomize(engine::Transform* dial) {
    if (dial) {
        dial->SetLocalRotation(
            math::Euler(0.0f, 0.0f, engine::Services::Random().Range(0.0f, 360.0f)));
    }
}

// Turns by rotate_speed * side per call, with no frame time applied here.
void Vault::Turn(engine::Transform* dial, float side) const {
    if (dial) {
        dial->SetLocalRotation(dial->localRotation() *
                               math::Euler(0.0f, 0.0f, rotate_speed * side));
    }
}

void Vault::Unlock() {
    if (unlocked) {
        return;
    }
    // The timer has been running since the start, so it is zeroed for Update to measure the wait
    // from this moment.
    timer = 0.0f;
    unlocked = true;
    Vibration::TriggerHeavyImpact();
}

void Vault::Open() {
    if (opened) {
        return;
    }
    // Open may be called without Unlock; setting this as well stops Update from checking the
    // dials.
    unlocked = true;
    opened = true;
    Vibration::TriggerSuccess();
}

float Vault::DistanceFromMark(const engine::Transform& dial) {
    const float a = dial.localEulerAngles().z;
    // Folds the angle so both directions count alike: 350 and 10 are each 10 from the mark.
    return a > 180.0f ? 360.0f - a : a;
}

void Vault::Update() {
    const float dt = world().time().deltaTime();
    timer += dt;
    engine::Transform* dials[] = {pivot1, pivot2, pivot3};
    if (unlocked && !opened) {
        for (engine::Transform* dial : dials) {
            if (dial) {
                dial->SetLocalRotation(
                    math::Slerp(dial->localRotation(), engine::Quat(1, 0, 0, 0), dt));
            }
        }
        if (timer > 1.0f) {
            Open();
        }
    }
    if (opened && door_pivot) {
        door_pivot->SetLocalRotation(math::RotateTowards(
            door_pivot->localRotation(), math::Euler(0.0f, -90.0f, 0.0f), open_speed * dt));
    }
    if (!unlocked) {
        bool all = true;
        for (const engine::Transform* dial : dials) {
            // A missing dial counts as solved, and a dial exactly angle_goal away does not.
            if (dial && DistanceFromMark(*dial) >= angle_goal) {
                all = false;
            }
        }
        if (all) {
            Unlock();
        }
    }
}

} // namespace game
