#pragma once

#include <cstdint>

namespace game {

// A number shown on the way to its value: a gain (or a spend) rolls over about
// `duration` seconds, easing into the value so the last digits settle rather
// than stop dead, whatever the size of the change.
class CountUp {
public:
    float duration = 1.2f; // seconds for any change, small or large

    // Shown at once, with nothing to roll.
    void Jump(int32_t value);
    // Rolls from what is shown now; a new target mid-roll starts from there.
    void RollTo(int32_t value);
    void Step(float dt);

    int32_t Shown() const { return shown_; }
    int32_t Target() const { return to_; }
    bool Rolling() const { return shown_ != to_; }

private:
    int32_t from_ = 0;
    int32_t to_ = 0;
    int32_t shown_ = 0;
    float elapsed_ = 0.0f;
};

} // namespace game
