/*
 * Sends haptic pulses to the engine's service, single ones on request and light ones at a steady
 * interval. Every pulse goes through Trigger, the one place that passes it on. SetVibration sets
 * the steady train up and Update times it, while the service is prepared and shut down with this
 * component.
 */
#include "game/services/Vibration.h"

#include "engine/core/World.h"
#include "engine/services/Haptics.h"
#include "engine/services/Services.h"

#include <algorithm>

namespace game {

void Vibration::OnCreate() {
    Claim();
    engine::Services::Haptics().Prepare();
}

void Vibration::OnDestroy() {
    // The engine has no separate disable hook for a scene's services: the object
    // going away with its scene is when the platform's haptics are released.
    engine::Services::Haptics().Shutdown();
    Release();
}

void Vibration::Update() {
    if (!active || !vibrate_constantly) {
        return;
    }
    timer += world().time().deltaTime();
    // An intensity of 0.5 gives a pulse about every 0.75 s. The timer restarts from zero, so the
    // time a frame overshoots by is not carried into the next interval.
    if (timer > 1.25f - vc_intensity) {
        TriggerLightImpact();
        timer = 0.0f;
    }
}

void Vibration::SetVibration(bool vibrate, float intensity) {
    if (!_instance) {
        return;
    }
    _instance->vibrate_constantly = vibrate;
    // The clamp keeps the interval in Update positive: an intensity of 2 would make it -0.75 s and
    // fire a pulse every frame.
    _instance->vc_intensity = std::clamp(intensity, 0.0f, 1.0f);
}

void Vibration::Trigger(engine::HapticKind kind) {
    // Checked at each pulse, so a changed setting takes effect from the next one.
    if (active) {
        engine::Services::Haptics().Pulse(kind);
    }
}

void Vibration::TriggerSelection() {
    Trigger(engine::HapticKind::Selection);
}
void Vibration::TriggerSuccess() {
    Trigger(engine::HapticKind::Success);
}
void Vibration::TriggerWarning() {
    Trigger(engine::HapticKind::Warning);
}
void Vibration::TriggerFailure() {
    Trigger(engine::HapticKind::Failure);
}
void Vibration::TriggerLightImpact() {
    Trigger(engine::HapticKind::LightImpact);
}
void Vibration::TriggerMediumImpact() {
    Trigger(engine::HapticKind::MediumImpact);
}
void Vibration::TriggerHeavyImpact() {
    Trigger(engine::HapticKind::HeavyImpact);
}

} // namespace game
