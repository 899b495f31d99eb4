#pragma once

#include "engine/math/MathUtil.h"
#include "engine/ui/SpriteLibrary.h"

namespace content {

// Paints a small sprite from shapes. Coordinates are fractions of the sprite,
// (0,0) bottom-left and (1,1) top-right as interface rectangles are; each pixel
// takes the coverage of 9 samples, so edges come out smooth at any size.
class SpritePainter {
public:
    using Colour = engine::Vec4; // straight RGBA, 0 .. 1

    explicit SpritePainter(int size = 128);

    void Disc(engine::Vec2 centre, float radius, Colour c);
    void Ring(engine::Vec2 centre, float inner, float outer, Colour c);
    void Box(engine::Vec2 min, engine::Vec2 max, Colour c, float corner = 0.0f);
    void Triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, Colour colour);
    void Line(engine::Vec2 a, engine::Vec2 b, float width, Colour c);
    void Star(engine::Vec2 centre, float outer, float inner, Colour c);
    // A soft glow fading from the centre to nothing at `radius`.
    void Glow(engine::Vec2 centre, float radius, Colour c);

    // Makes the sprite a frame whose outer `pixels` stay `units` interface
    // units wide however far it is stretched (see SpritePixels::border).
    void SetBorder(int pixels, float units) {
        pixels_.border = pixels;
        pixels_.border_units = units;
    }

    engine::SpritePixels Take() { return std::move(pixels_); }

private:
    // Samples only the pixels of the shape's bounds, which keeps start-up quick.
    template <typename Inside>
    void Cover(engine::Vec2 lo, engine::Vec2 hi, const Inside& inside, Colour c);
    void Blend(int x, int y, Colour c, float coverage);

    int size_;
    engine::SpritePixels pixels_;
};

} // namespace content
