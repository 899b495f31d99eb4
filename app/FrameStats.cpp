/*
 * Keeps running sums and maxima for a run's frames and turns them into a text report. No list of
 * frames is stored, so the cost stays the same however long the run; Report works out the means
 * from the totals.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cstdio>

void FrameStats::AddFrame(double seconds, bool submitted, int draw_calls, uint64_t allocations) {
    ++frames_;
    total_seconds_ += seconds;
    // The first frame counts in the total time but not in the worst time or the allocation
    // figures. Frames of 80, 16 and 20 ms give first 80 and worst 20.
    if (frames_ == 1) {
        first_seconds_ = seconds;
    } else {
        worst_seconds_ = std::max(worst_seconds_, seconds);
        total_allocations_ += allocations;
        quiet_frames_ += allocations == 0 ? 1 : 0;
        max_allocations_ = std::max(max_allocations_, allocations);
    }
    if (submitted) {
        ++submitted_;
        // Clamped before the cast, as a negative count would become a huge unsigned one.
        total_calls_ += static_cast<uint64_t>(std::max(draw_calls, 0));
        max_calls_ = std::max(max_calls_, draw_calls);
    }
}

void FrameStats::AddRedrawn(double share) {
    redrawn_total_ += std::clamp(share, 0.0, 1.0);
    ++redrawn_frames_;
}

std::string FrameStats::Report() const {
    const double mean_ms = meanFrameSeconds() * 1000.0;
    const double fps = mean_ms > 0.0 ? 1000.0 / mean_ms : 0.0;
    // Quiet frames are counted from the second frame on, so 3 quiet out of 5 frames is 3 / 4, or
    // 75%.
    const uint64_t later = frames_ > 1 ? frames_ - 1 : 0;
    const double quiet =
        later ? 100.0 * static_cast<double>(quiet_frames_) / static_cast<double>(later) : 0.0;
    char text[512];
    std::snprintf(text, sizeof text,
                  "frames: %llu (drawn %llu)\n"
                  "frame time: mean %.3f ms (%.1f fps), worst %.3f ms, first %.3f ms\n"
                  "draw calls per frame: mean %.1f, max %d\n"
                  "screen drawn again per frame: mean %.1f%%\n"
                  "allocations per frame: mean %.2f, none in %.1f%% of frames, max %llu\n"
                  "run time: game %.2f s, wall %.2f s\n",
                  static_cast<unsigned long long>(frames_), static_cast<unsigned long long>(drawn_),
                  mean_ms, fps, worst_seconds_ * 1000.0, first_seconds_ * 1000.0, meanDrawCalls(),
                  max_calls_, 100.0 * meanRedrawn(), meanAllocations(), quiet,
                  static_cast<unsigned long long>(max_allocations_), game_seconds_, wall_seconds_);
    return text;
}
