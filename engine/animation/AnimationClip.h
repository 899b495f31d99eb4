#pragma once

#include "engine/animation/PoseFunction.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A piece of motion that content attaches to an animator state: how long it
// runs, whether it loops, a pose that puts the figure where it is at a given
// time into the clip, and events that fire as the clip passes given times (a
// footstep sound, a splash). The pose writes whatever the clip moves, usually
// a transform it captured; the renderer only ever reads the result.
class AnimationClip {
public:
    // Seconds into the clip, and the same as a fraction of its length (0 for a
    // clip without length).
    using Pose = PoseFunction;

    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop, Pose pose = {});

    const std::string& name() const { return name_; }
    float length() const { return length_; } // 0: a still pose that holds
    bool loop() const { return loop_; }

    // Adds an event at `time` seconds into the clip (clamped to the clip).
    AnimationClip& AddEvent(float time, std::function<void()> fn);

    void Sample(float time) const {
        if (pose_) {
            pose_(time, length_ > 0.0f ? time / length_ : 0.0f);
        }
    }
    // Runs the events whose time lies in [from, to); with `include_end`, also
    // those at exactly `to`, for the last moment of a clip that does not loop.
    void FireEvents(float from, float to, bool include_end) const {
        if (!events_.empty()) {
            FireEventsIn(from, to, include_end);
        }
    }

private:
    struct Event {
        float time;
        std::function<void()> fn;
    };

    void FireEventsIn(float from, float to, bool include_end) const;

    // What every frame of a playing clip reads comes first and together.
    float length_ = 0.0f;
    bool loop_ = false;
    std::vector<Event> events_; // by time, then in the order added
    Pose pose_;
    std::string name_;
};

} // namespace engine
