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

    // A hit-stop: the world all but stands still for `seconds` of real time,
    // so a big impact lands. It sits on top of the time scale (a pause or the
    // victory's slow motion is untouched by it) and a second one while the
    // first runs extends it to the longer of the two, never adds up.
    static constexpr float kHitStopScale = 0.05f;
    void HitStop(float seconds) {
        hit_stop_left_ = seconds > hit_stop_left_ ? seconds : hit_stop_left_;
    }
    float hitStopLeft() const { return hit_stop_left_; }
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
    float hit_stop_left_ = 0.0f;

    // The share of this frame's real time the world runs at: slowed for the part
    // of the frame a hit-stop covers, whole for the rest.
    float TakeHitStop(float unscaled) {
        if (hit_stop_left_ <= 0.0f || unscaled <= 0.0f) {
            return 1.0f;
        }
        const float stopped = hit_stop_left_ < unscaled ? hit_stop_left_ : unscaled;
        hit_stop_left_ -= stopped;
        return (stopped * kHitStopScale + (unscaled - stopped)) / unscaled;
    }
};

} // namespace engine
