/*
 * Rasterises shapes into an RGBA buffer that starts fully transparent. Rectangles, circles, rings
 * and lines are described by a signed distance that becomes edge coverage, while polygons count
 * sample points inside the outline. Both routes end in the same blend over what is already there,
 * so later shapes lie on top. Taking the picture moves the buffer out, so painting must be
 * finished by then.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

SpritePainter::SpritePainter(int width, int height) {
    // At least one pixel each way, so even a 0 by -5 request gives a valid picture.
    image_.width = std::max(width, 1);
    image_.height = std::max(height, 1);
    image_.rgba.assign(static_cast<size_t>(image_.width) * static_cast<size_t>(image_.height) * 4,
                       0);
}

void SpritePainter::Blend(int x, int y, const Vec4& colour, float coverage) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height || coverage <= 0.0f) {
        return;
    }
    uint8_t* p = image_.rgba.data() + (static_cast<size_t>(y) * image_.width + x) * 4;
    const float src_a = std::clamp(colour.a * std::min(coverage, 1.0f), 0.0f, 1.0f);
    const float dst_a = p[3] / 255.0f;
    // Straight alpha needs colours weighted by their alpha and then divided by the result.
    // Half-covered white on an empty pixel stays white (255) at alpha 128 instead of darkening
    // towards the empty pixel's black.
    const float out_a = src_a + dst_a * (1.0f - src_a);
    for (int i = 0; i < 3; ++i) {
        const float src = std::clamp(colour[i], 0.0f, 1.0f);
        const float dst = p[i] / 255.0f;
        const float out =
            out_a > 0.0f ? (src * src_a + dst * dst_a * (1.0f - src_a)) / out_a : 0.0f;
        p[i] = static_cast<uint8_t>(std::lround(out * 255.0f));
    }
    p[3] = static_cast<uint8_t>(std::lround(out_a * 255.0f));
}

template <typename Distance>
void SpritePainter::FillByDistance(const Vec2& min, const Vec2& max, const Vec4& colour,
                                   Distance&& d) {
    // Smoothing reaches half a pixel past the outline, hence the extra pixel; clamping to the
    // picture skips work outside it.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    const int x1 = std::min(image_.width - 1, static_cast<int>(std::ceil(max.x)) + 1);
    const int y1 = std::min(image_.height - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // An edge through the pixel's centre gives 0.5; half a pixel inside gives 1, half a
            // pixel outside gives 0.
            Blend(x, y, colour, std::clamp(0.5f - d(centre), 0.0f, 1.0f));
        }
    }
}

void SpritePainter::FillRect(const Vec2& min, const Vec2& max, const Vec4& colour) {
    FillRoundedRect(min, max, 0.0f, colour);
}

void SpritePainter::FillRoundedRect(const Vec2& min, const Vec2& max, float radius,
                                    const Vec4& colour) {
    const Vec2 centre = (min + max) * 0.5f;
    // The absolute value lets the two corners come in either order.
    const Vec2 half = glm::abs(max - min) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    FillByDistance(centre - half, centre + half, colour, [&](const Vec2& p) {
        // q is measured from the centre of the corner's arc. With half 31 and r 14, a point 31
        // right of centre has q = (14, -17) and distance 14 + 0 - 14 = 0, on the edge; the centre
        // itself gives -31.
        const Vec2 q = glm::abs(p - centre) - half + Vec2(r);
        return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    });
}

void SpritePainter::FillCircle(const Vec2& centre, float radius, const Vec4& colour) {
    FillByDistance(centre - Vec2(radius), centre + Vec2(radius), colour,
                   [&](const Vec2& p) { return glm::length(p - centre) - radius; });
}

void SpritePainter::FillRing(const Vec2& centre, float outer_radius, float inner_radius,
                             const Vec4& colour) {
    FillByDistance(centre - Vec2(outer_radius), centre + Vec2(outer_radius), colour,
                   [&](const Vec2& p) {
                       const float d = glm::length(p - centre);
                       // The larger distance keeps only what is inside the outer circle and
                       // outside the inner one: for radii 31 and 24, d = 27.5 gives -3.5 and d =
                       // 20 gives 4.
                       return std::max(d - outer_radius, inner_radius - d);
                   });
}

void SpritePainter::Line(const Vec2& from, const Vec2& to, float width, const Vec4& colour) {
    const float r = width * 0.5f;
    FillByDistance(
        glm::min(from, to) - Vec2(r), glm::max(from, to) + Vec2(r), colour, [&](const Vec2& p) {
            const Vec2 ab = to - from;
            const float len2 = glm::dot(ab, ab);
            // Clamping to the segment makes the ends round, and a zero-length line becomes a dot
            // instead of dividing by zero.
            const float t =
                len2 > 0.0f ? std::clamp(glm::dot(p - from, ab) / len2, 0.0f, 1.0f) : 0.0f;
            return glm::length(p - (from + ab * t)) - r;
        });
}

void SpritePainter::FillPolygon(const std::vector<Vec2>& corners, const Vec4& colour) {
    if (corners.size() < 3) {
        return;
    }
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    // Coverage by 4 x 4 samples a pixel, even-odd: exact enough for icons and
    // right for concave outlines such as stars.
    const auto inside = [&](const Vec2& p) {
        bool in = false;
        // j trails i and starts at the last corner, so the closing edge is tested too.
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec2& a = corners[i];
            const Vec2& b = corners[j];
            // Counts edges crossed to the right of p. The uneven comparison counts a shared corner
            // once and skips level edges, so the division never meets a zero height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                in = !in;
            }
        }
        return in;
    };
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int x1 = std::min(image_.width - 1, static_cast<int>(std::ceil(hi.x)));
    const int y1 = std::min(image_.height - 1, static_cast<int>(std::ceil(hi.y)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    hits += inside({static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                                    static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f})
                                ? 1
                                : 0;
                }
            }
            // Eight of the sixteen samples inside gives a coverage of 0.5.
            Blend(x, y, colour, static_cast<float>(hits) / 16.0f);
        }
    }
}

} // namespace engine
