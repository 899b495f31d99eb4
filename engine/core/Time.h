#pragma once

#include <cstdint>

namespace engine {

// The frame's clocks. Game motion and timers read the scaled values; the fixed
// step is in scaled seconds, so slowing time slows physics with it.
class Time {
public:
    static constexpr float kMaxDeltaTime = 0.1f;
    static constexpr float kFixedDeltaTime = 0.02f;

    // Scaled seconds of this frame, or of the fixed step inside physics hooks.
    float deltaTime() const { return in_fixed_step_ ? kFixedDeltaTime : delta_time_; }
    float unscaledDeltaTime() const { return unscaled_delta_time_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaled_time_; }
    float timeScale() const { return time_scale_; }
    void SetTimeScale(float s) { time_scale_ = s < 0.0f ? 0.0f : s; }
    uint64_t frameCount() const { return frame_count_; }
    bool inFixedStep() const { return in_fixed_step_; }

private:
    friend class World;
    float delta_time_ = 0.0f;
    float unscaled_delta_time_ = 0.0f;
    double time_ = 0.0;
    double unscaled_time_ = 0.0;
    float time_scale_ = 1.0f;
    uint64_t frame_count_ = 0;
    bool in_fixed_step_ = false;
    double fixed_accumulator_ = 0.0;
};

} // namespace engine
