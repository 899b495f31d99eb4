#include "FramePacer.h"

FramePacer::~FramePacer() {
    for (GLsync& fence : fences_) {
        if (fence) {
            glDeleteSync(fence);
        }
    }
}

void FramePacer::Wait(GLsync& fence) {
    if (!fence) {
        return;
    }
    // Flushing on the first try makes sure the fence reaches the GPU; a lost
    // context (or a driver that never signals) must not hang the game, so a
    // frame gives up after a second and counts as drawn.
    // WebGL 2 allows no client wait at all (its limit is 0, and a longer
    // wait is an error): a browser paces the frames itself and the fence is
    // only asked whether it has passed.
#ifdef __EMSCRIPTEN__
    constexpr GLuint64 kWait = 0;
#else
    constexpr GLuint64 kWait = 1'000'000'000; // a second
#endif
    glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kWait);
    glDeleteSync(fence);
    fence = nullptr;
    ++drawn_;
}

void FramePacer::BeforeDraw() {
    // The slot the new fence will take holds the fence of two frames back.
    Wait(fences_[next_]);
}

void FramePacer::AfterSubmit() {
    GLsync& slot = fences_[next_];
    Wait(slot);
    slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    next_ = (next_ + 1) % fences_.size();
}

void FramePacer::Drain() {
    // Oldest first, so frames are counted in the order they were drawn.
    for (size_t i = 0; i < fences_.size(); ++i) {
        Wait(fences_[(next_ + i) % fences_.size()]);
    }
}

int FramePacer::inFlight() const {
    int n = 0;
    for (GLsync fence : fences_) {
        n += fence ? 1 : 0;
    }
    return n;
}

void FramePacer::Forget() {
    for (GLsync& fence : fences_) {
        fence = nullptr;
    }
}
