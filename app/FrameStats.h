#pragma once

#include <cstdint>
#include <string>

// What --stats reports at exit: how many frames ran and how many the GPU
// finished drawing, how long they took, and how many draw calls they needed.
class FrameStats {
public:
    // `seconds` is the wall-clock time the frame took; `draw_calls` counts only
    // when the frame was handed to the GPU; `allocations` are the game's own
    // heap allocations during the frame.
    void AddFrame(double seconds, bool submitted, int draw_calls, uint64_t allocations = 0);
    // The share of the screen a drawn frame drew again (0 to 1): a frame that
    // barely changes keeps most of the last one.
    void AddRedrawn(double share);
    // Frames the GPU is known to have finished; a frame handed over is not
    // drawn until then.
    void SetFramesDrawn(uint64_t drawn) { drawn_ = drawn; }
    // The game time the run covered against the wall-clock time it took.
    void SetRunTime(double game_seconds, double wall_seconds) {
        game_seconds_ = game_seconds;
        wall_seconds_ = wall_seconds;
    }

    uint64_t frames() const { return frames_; }
    uint64_t framesDrawn() const { return drawn_; }
    double meanFrameSeconds() const {
        return frames_ ? total_seconds_ / static_cast<double>(frames_) : 0.0;
    }
    // The slowest frame after the first, which also pays for painting its
    // sprites and drawing every glyph it shows into the atlas, and is reported
    // apart.
    double worstFrameSeconds() const { return worst_seconds_; }
    double firstFrameSeconds() const { return first_seconds_; }
    double meanDrawCalls() const {
        return submitted_ ? static_cast<double>(total_calls_) / static_cast<double>(submitted_)
                          : 0.0;
    }
    int maxDrawCalls() const { return max_calls_; }
    double meanRedrawn() const {
        return redrawn_frames_ ? redrawn_total_ / static_cast<double>(redrawn_frames_) : 0.0;
    }
    // Over the frames after the first, like the worst frame time: a steady
    // frame makes none, a frame that loads a scene or spawns makes some.
    double meanAllocations() const {
        return frames_ > 1
                   ? static_cast<double>(total_allocations_) / static_cast<double>(frames_ - 1)
                   : 0.0;
    }
    uint64_t framesWithoutAllocations() const { return quiet_frames_; }
    uint64_t maxAllocations() const { return max_allocations_; }

    std::string Report() const;

private:
    uint64_t frames_ = 0;
    uint64_t submitted_ = 0;
    uint64_t drawn_ = 0;
    double game_seconds_ = 0.0;
    double wall_seconds_ = 0.0;
    double total_seconds_ = 0.0;
    double worst_seconds_ = 0.0;
    double first_seconds_ = 0.0;
    uint64_t total_calls_ = 0;
    int max_calls_ = 0;
    double redrawn_total_ = 0.0;
    uint64_t redrawn_frames_ = 0;
    uint64_t total_allocations_ = 0;
    uint64_t quiet_frames_ = 0;
    uint64_t max_allocations_ = 0;
};
