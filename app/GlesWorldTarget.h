#pragma once

#include <GLES3/gl3.h>

// An offscreen picture for the world, smaller than the screen, stretched over
// it afterwards. A phone's screen has three or four times the pixels of its
// GPU's comfortable budget; the world is drawn within that budget and the
// interface, whose letters must stay sharp, at the screen's own size.
class GlesWorldTarget {
public:
    // Pixels the world is drawn in at most.
    static constexpr long kPixelBudget = 1100L * 1000L;

    GlesWorldTarget() = default;
    ~GlesWorldTarget();
    GlesWorldTarget(const GlesWorldTarget&) = delete;
    GlesWorldTarget& operator=(const GlesWorldTarget&) = delete;

    // The size to draw the world in for a screen of `width` x `height`: the
    // screen's own when it is within the budget, else scaled down evenly.
    static void SizeFor(int width, int height, int& world_width, int& world_height);

    // Makes the target the framebuffer drawn into, at that size. False when the
    // driver cannot make one (the world is then drawn at the screen's size).
    bool Bind(int width, int height);
    // Whether the last Bind made the picture anew (a new size).
    bool fresh() const { return fresh_; }
    // Stretches the picture over the screen's framebuffer, which it leaves bound.
    void Present(int screen_width, int screen_height);

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool broken_ = false;
    bool fresh_ = false;
};
