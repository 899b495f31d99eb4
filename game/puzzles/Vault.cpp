/*
 * Runs a lock of three dials that must each be turned close to zero degrees before a door swings
 * open. TurnDial applies turns and snaps a dial home near its mark, while Update lights the marks
 * and tests the angles. Once all dials pass, Unlock starts a one second wait in which they settle,
 * and Open then lets the door move.
 */
#include "game/puzzles/Vault.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

#include <cmath>

namespace game {

namespace math = engine::math;

// Clears the snapped state along with the angle; otherwise the detent would go on holding a dial
// that is no longer on its mark.
void Vault::Randomize(int i) {
    if (engine::Transform* dial = Dial(i)) {
        dial->SetLocalRotation(
            math::Euler(0.0f, 0.0f, engine::Services::Random().Range(0.0f, 360.0f)));
    }
    home_[i] = false;
    pull_[i] = 0.0f;
}

void Vault::TurnDial(int i, float side) {
    engine::Transform* dial = Dial(i);
    if (!dial || side == 0.0f) {
        return;
    }
    if (home_[i]) {
        // The detent holds the dial while the finger takes up the slack; a
        // turn past it pulls the dial off with all the turn it took.
        pull_[i] += side;
        if (std::abs(pull_[i] * rotate_speed) < detent) {
            return;
        }
        side = pull_[i];
        home_[i] = false;
        pull_[i] = 0.0f;
        Turn(dial, side);
        // Returns before the snap test, so a dial just pulled off isn't caught again by the same
        // turn.
        return;
    }
    Turn(dial, side);
    if (DistanceFromMark(*dial) < snap_angle) {
        dial->SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        home_[i] = true;
        pull_[i] = 0.0f;
        if (TheAudio* audio = TheAudio::Get(); audio && !click_sound.empty()) {
            audio->PlaySound("click", click_sound, 0.8f, false);
        }
        Vibration::TriggerSelection();
    }
}

void Vault::LightMarks() {
    for (int i = 0; i < 3; ++i) {
        const engine::Transform* dial = Dial(i);
        if (marks[i]) {
            // A missing dial leaves its mark dark here, although Update doesn't let it block the
            // unlocking.
            const bool lit = home_[i] || (dial && DistanceFromMark(*dial) < angle_goal);
            marks[i]->colour = lit ? mark_lit_colour : mark_colour;
        }
    }
}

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
    // Update measures the wait before opening from this reset, and the guard above keeps a
    // repeated call from starting it again.
    timer = 0.0f;
    unlocked = true;
    Vibration::TriggerHeavyImpact();
}

void Vault::Open() {
    if (opened) {
        return;
    }
    // Set here too, so a direct call skips the wait and also ends the testing of the dials.
    unlocked = true;
    opened = true;
    Vibration::TriggerSuccess();
}

float Vault::DistanceFromMark(const engine::Transform& dial) {
    const float a = dial.localEulerAngles().z;
    // Folds the angle so both directions count alike: 350 and 10 degrees are each 10 from the
    // mark.
    return a > 180.0f ? 360.0f - a : a;
}

void Vault::Update() {
    const float dt = world().time().deltaTime();
    timer += dt;
    engine::Transform* dials[] = {pivot1, pivot2, pivot3};
    if (unlocked && !opened) {
        for (engine::Transform* dial : dials) {
            if (dial) {
                // Covers a fraction dt of the remaining angle each frame, so the dials slow as
                // they near the mark.
                dial->SetLocalRotation(
                    math::Slerp(dial->localRotation(), engine::Quat(1, 0, 0, 0), dt));
            }
        }
        if (timer > 1.0f) {
            Open();
        }
    }
    if (opened && door_pivot) {
        // Turns at most open_speed * dt degrees per frame and stops at -90 without overshooting.
        door_pivot->SetLocalRotation(math::RotateTowards(
            door_pivot->localRotation(), math::Euler(0.0f, -90.0f, 0.0f), open_speed * dt));
    }
    LightMarks();
    if (!unlocked) {
        bool all = true;
        for (const engine::Transform* dial : dials) {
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
