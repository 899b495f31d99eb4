#include "engine/services/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const double span = static_cast<double>(max) - static_cast<double>(min);
    const int offset = static_cast<int>(std::floor(static_cast<double>(Value()) * span));
    // Value() can be exactly 1, which makes offset equal the span: Range(0, 3) would then give 3,
    // so it is cut to 2.
    return std::min(min + offset, max - 1);
}

float SeededRandom::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets 1.0 come up.
    const uint32_t bits = engine_() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

uint32_t SeededRandom::Key() const {
    // The next output of a copy: the generator itself stays where it was.
    std::mt19937 ahead = engine_;
    return static_cast<uint32_t>(ahead());
}

float ScriptedRandom::Value() {
    if (!values_.empty()) {
        last_ = std::clamp(values_.front(), 0.0f, 1.0f);
        values_.pop_front();
    }
    return last_;
}

uint32_t ScriptedRandom::Key() const {
    const float next = values_.empty() ? last_ : std::clamp(values_.front(), 0.0f, 1.0f);
    return static_cast<uint32_t>(static_cast<double>(next) * 4294967295.0);
}

} // namespace engine
