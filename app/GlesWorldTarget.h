#pragma once

#include "GlProgram.h"

#include "engine/render/PixelRect.h"

#include <GLES3/gl3.h>

#include <string>

// An offscreen picture that outlives the frame. The world is drawn into one
// smaller than the screen when the screen is large, and stretched over it
// afterwards: a phone's screen has three or four times the pixels of its GPU's
// comfortable budget, so the world is drawn within that budget and the
// interface, whose letters must stay sharp, at the screen's own size. A
// picture kept this way also lets a frame that barely changes redraw only the
// pixels that did.
class GlesWorldTarget {
public:
    // Pixels the world is drawn in at most.
    static constexpr long kPixelBudget = 1100L * 1000L;

    // A picture with a depth buffer, for drawing shapes, or colour alone.
    explicit GlesWorldTarget(bool depth = true) : with_depth_(depth) {}
    ~GlesWorldTarget();
    GlesWorldTarget(const GlesWorldTarget&) = delete;
    GlesWorldTarget& operator=(const GlesWorldTarget&) = delete;

    // Needs a current context. On failure returns false with the reason.
    bool Init(std::string& error);

    // The size to draw the world in for a screen of `width` x `height`: the
    // screen's own when it is within the budget, else scaled down evenly.
    static void SizeFor(int width, int height, int& world_width, int& world_height);

    // Makes the target the framebuffer drawn into, at that size. False when the
    // driver cannot make one (the caller then draws straight to the screen).
    bool Bind(int width, int height);
    // Whether the last Bind made the picture anew (a new size), its pixels
    // undefined until drawn.
    bool fresh() const { return fresh_; }
    // Copies the picture over the screen's framebuffer, stretched to its size,
    // and leaves that bound.
    void Present(int screen_width, int screen_height);
    // Draws the picture stretched over the framebuffer bound now, of
    // `width` x `height`, filtered as Present filters, within `area` only.
    void Cover(int width, int height, const engine::PixelRect& area);

private:
    void Release();

    bool with_depth_;
    GlProgram cover_;
    GLuint empty_vao_ = 0;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool broken_ = false;
    bool fresh_ = false;
};
