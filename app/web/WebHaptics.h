#pragma once

#include "engine/services/Haptics.h"

// The phone's vibration motor through the browser (navigator.vibrate), where
// the browser has one; a pulse is a short buzz, longer and patterned for the
// heavier kinds, as close as a motor with no strength setting comes.
class WebHaptics final : public engine::Haptics {
public:
    void Prepare() override {}
    void Pulse(engine::HapticKind kind) override;
    void Shutdown() override;
};
