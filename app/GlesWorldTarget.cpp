/*
 * Keeps a colour texture, with a depth buffer if asked for, behind a framebuffer that lasts from
 * frame to frame, and brings it to the screen. Bind makes or reuses the storage and directs
 * drawing into it; afterwards Present blits the whole picture to framebuffer 0, or Cover draws
 * part of it into whichever framebuffer is bound, using the program and empty vertex array from
 * Init. The stored size links them: Bind compares against it, and Present reads its source
 * rectangle from it.
 */
#include "GlesWorldTarget.h"

#include <algorithm>
#include <cmath>

namespace {

// One triangle over the whole framebuffer, from the vertex index alone.
const char* kCoverVertex = R"(#version 300 es
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Dividing by the whole framebuffer's size, not the scissored area's, keeps each pixel's sample in
// place however small the redrawn part is.
const char* kCoverFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_picture;
uniform vec2 u_size;
out vec4 o_colour;
void main() {
    o_colour = texture(u_picture, gl_FragCoord.xy / u_size);
}
)";

} // namespace

GlesWorldTarget::~GlesWorldTarget() {
    Release();
    glDeleteVertexArrays(1, &empty_vao_);
}

bool GlesWorldTarget::Init(std::string& error) {
    if (!cover_.Build(kCoverVertex, kCoverFragment, error)) {
        return false;
    }
    glGenVertexArrays(1, &empty_vao_);
    return true;
}

void GlesWorldTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    // GL ignores deletes of name zero, so a second Release does no harm; the zeroed size makes the
    // next Bind of a real size allocate again.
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
    // The root shares the reduction between both sides: 2200 x 2000 is four times the budget, so
    // the scale is 0.5 and the world gets 1100 x 1000.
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
        Release();
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &colour_);
        glGenRenderbuffers(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        // This storage is immutable, so a new size needs a new texture, not a resize.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        if (with_depth_) {
            glBindRenderbuffer(GL_RENDERBUFFER, depth_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            // One failure is final: every later Bind returns false at once, whatever the size.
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
    const bool same = screen_width == width_ && screen_height == height_;
    // At equal sizes nearest copies each pixel exactly; linear smooths the stretch.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, screen_width, screen_height, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlesWorldTarget::Cover(int width, int height, const engine::PixelRect& area) {
    if (area.empty()) {
        return;
    }
    glViewport(0, 0, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x0, area.y0, area.width(), area.height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    cover_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glUniform1i(cover_.Uniform("u_picture"), 0);
    glUniform2f(cover_.Uniform("u_size"), static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(empty_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}
