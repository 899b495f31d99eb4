/*
 * Keeps a clip's events in time order and fires those within the stretch of time that playback has
 * just covered.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A negative, infinite or NaN length becomes 0, a still pose.
AnimationClip::AnimationClip(std::string name, float length, bool loop, Pose pose)
    : length_(std::isfinite(length) ? std::max(0.0f, length) : 0.0f), loop_(loop),
      pose_(std::move(pose)), name_(std::move(name)) {}

AnimationClip& AnimationClip::AddEvent(float time, std::function<void()> fn) {
    const float t = std::clamp(std::isfinite(time) ? time : 0.0f, 0.0f, length_);
    // Finds the place after events of equal time: with events at 0.2 and 0.5, another at 0.2 goes
    // to index 1.
    const auto at = std::upper_bound(events_.begin(), events_.end(), t,
                                     [](float v, const Event& e) { return v < e.time; });
    events_.insert(at, Event{t, std::move(fn)});
    return *this;
}

void AnimationClip::FireEventsIn(float from, float to, bool include_end) const {
    // An event may add events to this very clip; walk by index and call a copy.
    for (size_t i = 0; i < events_.size(); ++i) {
        const float t = events_[i].time;
        // Half-open, so an event on the border of two steps fires once.
        if ((t >= from && t < to) || (include_end && t == to)) {
            const std::function<void()> fn = events_[i].fn;
            fn();
        }
    }
}

} // namespace engine
