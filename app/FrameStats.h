#pragma once

#include <cstdint>
#include <string>

// What --stats reports at exit: how many frames ran and were drawn, how long
// they took, and how many draw calls the drawn ones needed.
class FrameStats {
public:
    // `seconds` is the wall-clock time the frame took; `draw_calls` counts only
    // when the frame was drawn.
    void AddFrame(double seconds, bool drawn, int draw_calls);

    uint64_t frames() const { return frames_; }
    uint64_t framesDrawn() const { return drawn_; }
    double meanFrameSeconds() const {
        return frames_ ? total_seconds_ / static_cast<double>(frames_) : 0.0;
    }
    // The slowest frame after the first, which also pays for compiling shaders
    // and drawing every glyph and sprite into the atlas, and is reported apart.
    double worstFrameSeconds() const { return worst_seconds_; }
    double firstFrameSeconds() const { return first_seconds_; }
    double meanDrawCalls() const {
        return drawn_ ? static_cast<double>(total_calls_) / static_cast<double>(drawn_) : 0.0;
    }
    int maxDrawCalls() const { return max_calls_; }

    std::string Report() const;

private:
    uint64_t frames_ = 0;
    uint64_t drawn_ = 0;
    double total_seconds_ = 0.0;
    double worst_seconds_ = 0.0;
    double first_seconds_ = 0.0;
    uint64_t total_calls_ = 0;
    int max_calls_ = 0;
};
