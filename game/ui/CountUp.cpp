#include "game/ui/CountUp.h"

#include <algorithm>
#include <cmath>

namespace game {

void CountUp::Jump(int32_t value) {
    from_ = to_ = shown_ = value;
    elapsed_ = duration;
}

void CountUp::RollTo(int32_t value) {
    if (value == to_) {
        return;
    }
    from_ = shown_;
    to_ = value;
    elapsed_ = 0.0f;
}

void CountUp::Step(float dt) {
    if (shown_ == to_) {
        return;
    }
    elapsed_ += std::max(0.0f, dt);
    if (!(duration > 0.0f) || elapsed_ >= duration) {
        shown_ = to_;
        return;
    }
    const double t = static_cast<double>(elapsed_ / duration);
    const double eased = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
    // In 64 bits: a roll from one end of the range to the other must not wrap.
    const double span = static_cast<double>(to_) - static_cast<double>(from_);
    shown_ = static_cast<int32_t>(std::llround(static_cast<double>(from_) + span * eased));
}

} // namespace game
