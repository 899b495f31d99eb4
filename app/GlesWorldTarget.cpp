/*
 * Keeps one framebuffer, with a colour texture and a depth renderbuffer, alive from frame to frame
 * and rebuilds it when the asked size changes. A frame takes its size from SizeFor, draws after
 * Bind, and ends with Present, which copies from what the last Bind made. Bind, Present and the
 * destructor call GL, so they need a current context.
 */
#include "GlesWorldTarget.h"

#include <algorithm>
#include <cmath>

GlesWorldTarget::~GlesWorldTarget() {
    Release();
}

void GlesWorldTarget::Release() {
    // GL skips the name 0, so this also runs when nothing was made. The zeroed sizes make the next
    // Bind build anew.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

void GlesWorldTarget::SizeFor(int width, int height, int& world_width, int& world_height) {
    const long pixels = static_cast<long>(width) * static_cast<long>(height);
    if (pixels <= kPixelBudget) {
        world_width = width;
        world_height = height;
        return;
    }
    // The scale applies to both sides, hence the square root: 2200 x 2000 is four times the
    // budget, so the sides halve to 1100 x 1000.
    const double scale = std::sqrt(static_cast<double>(kPixelBudget) / static_cast<double>(pixels));
    world_width = std::max(1, static_cast<int>(std::lround(width * scale)));
    world_height = std::max(1, static_cast<int>(std::lround(height * scale)));
}

bool GlesWorldTarget::Bind(int width, int height) {
    if (broken_) {
        return false;
    }
    fresh_ = width != width_ || height != height_;
    if (fresh_) {
        // glTexStorage2D fixes a texture's size for good, so a new size needs new objects.
        Release();
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &colour_);
        glGenRenderbuffers(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            // Remembered, so later calls return false at once instead of trying again.
            broken_ = true;
            return false;
        }
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void GlesWorldTarget::Present(int screen_width, int screen_height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, screen_width, screen_height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
