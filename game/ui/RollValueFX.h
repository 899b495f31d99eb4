#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace engine {
class Text;
}

namespace game {

// A number that rolls towards its target at a steady speed, up or down, and
// stops exactly on it. The owner sets the target, or jumps straight to a value.
class RollValueFX : public engine::Behaviour {
public:
    float speed = 1000.0f;        // units per second
    engine::Text* text = nullptr; // on the counter's own object
    int32_t target_value = 0;
    int32_t current_value = 0;
    float timer = 0.0f; // seconds since the last instant set
    float val = 0.0f;   // the exact rolling value behind current_value

    void SetValueInstant(int32_t value);
    void SetValueRoll(int32_t value) { target_value = value; }
    void SetVisible(bool visible);
    void Hide() { SetVisible(false); }

    void OnCreate() override;
    void Update() override;

private:
    void Refresh();
};

} // namespace game
