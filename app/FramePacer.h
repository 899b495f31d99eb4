#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <cstdint>

// Keeps the main thread at most two frames ahead of the GPU. A software
// rasterizer (or a phone's tiler) queues work as fast as it is handed out; left
// unpaced, the queue and its memory grow until the first call that must wait
// pays for the whole backlog at once. A fence goes in after each frame and the
// frame before the next is waited for before drawing, so frame times stay even
// and count what was really drawn.
class FramePacer {
public:
    static constexpr int kInFlight = 2;

    FramePacer() = default;
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Before drawing a frame: waits until at most one earlier frame is still
    // being drawn, so this one makes two.
    void BeforeDraw();
    // After handing a frame to the display.
    void AfterSubmit();
    // Waits for every frame still in flight (at exit, before reading pixels).
    void Drain();
    // Drops the fences without waiting, as a lost context has taken them.
    void Forget();

    // Frames known to be finished by the GPU.
    uint64_t framesDrawn() const { return drawn_; }
    int inFlight() const;

private:
    void Wait(GLsync& fence);

    std::array<GLsync, kInFlight> fences_{};
    size_t next_ = 0;
    uint64_t drawn_ = 0;
};
