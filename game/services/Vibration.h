#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/services/Haptics.h"

namespace game {

// Short haptic pulses for the game's events, plus an optional steady train of
// light pulses. The triggers are static so that any code can fire one whether or
// not the scene holds a Vibration; `active` follows the player's vibration
// setting and silences every one of them.
class Vibration : public engine::Behaviour, public engine::SceneSingleton<Vibration> {
public:
    bool vibrate_constantly = false;
    float vc_intensity = 0.0f; // 0 to 1: a pulse every 1.25 s down to every 0.25 s
    float timer = 0.0f;        // seconds since the last steady pulse

    static inline bool active = true;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    static void TriggerSelection();
    static void TriggerSuccess();
    static void TriggerWarning();
    static void TriggerFailure();
    static void TriggerLightImpact();
    static void TriggerMediumImpact();
    static void TriggerHeavyImpact();

    // Switches the scene's steady train; a scene without a Vibration ignores it.
    static void SetVibration(bool vibrate, float intensity);

private:
    static void Trigger(engine::HapticKind kind);
};

} // namespace game
