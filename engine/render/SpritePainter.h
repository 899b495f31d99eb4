#pragma once

#include "engine/math/MathUtil.h"
#include "engine/render/SpriteImage.h"

#include <vector>

namespace engine {

// Draws interface sprites in code, so icons need no picture files: filled
// shapes with smooth edges, each painted over what is already there. Coordinates
// are pixels from the top-left corner, y down, as in the finished picture;
// colours are straight RGBA in 0..1.
//
//   SpritePainter p(64, 64);
//   p.FillCircle({32, 36}, 20, {0.1f, 0.1f, 0.1f, 1});   // a bomb
//   p.FillRect({30, 6}, {34, 18}, {0.6f, 0.4f, 0.2f, 1}); // its fuse
//   SpriteLibrary::Register("bomb", p.Take());
class SpritePainter {
public:
    SpritePainter(int width, int height);

    void FillRect(const Vec2& min, const Vec2& max, const Vec4& colour);
    void FillRoundedRect(const Vec2& min, const Vec2& max, float radius, const Vec4& colour);
    void FillCircle(const Vec2& centre, float radius, const Vec4& colour);
    void FillRing(const Vec2& centre, float outer_radius, float inner_radius, const Vec4& colour);
    // Any simple polygon, convex or not, corners in order either way round.
    void FillPolygon(const std::vector<Vec2>& corners, const Vec4& colour);
    // A straight stroke with round ends.
    void Line(const Vec2& from, const Vec2& to, float width, const Vec4& colour);

    const SpriteImage& image() const { return image_; }
    SpriteImage Take() { return std::move(image_); }

private:
    // Blends `colour` over a pixel by `coverage` (0..1).
    void Blend(int x, int y, const Vec4& colour, float coverage);
    // Coverage from a signed distance (negative inside), one pixel of smoothing.
    template <typename Distance>
    void FillByDistance(const Vec2& min, const Vec2& max, const Vec4& colour, Distance&& d);

    SpriteImage image_;
};

} // namespace engine
