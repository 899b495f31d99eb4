/*
 * Rasterises simple shapes into a square RGBA image, smoothing their edges. Most shapes give Cover
 * a bounding box and a test for one point; Cover samples the pixels and passes the covered share
 * to Blend, which is the one place that writes pixels after the constructor. Glow works out its
 * own strength and calls Blend directly. Coordinates run from 0 to 1 with y up, and parts outside
 * the image are left out.
 */
#include "content/sprites/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Vec2;

SpritePainter::SpritePainter(int size) : size_(size) {
    pixels_.width = size;
    pixels_.height = size;
    // Starts fully transparent, so whatever no shape touches stays see-through.
    pixels_.rgba.assign(static_cast<size_t>(size * size * 4), 0);
}

// Lays c over the pixel with colour kept unmultiplied by alpha. x and y must lie inside the image,
// as nothing here checks them.
void SpritePainter::Blend(int x, int y, Colour c, float coverage) {
    const float a = c.a * coverage;
    if (a <= 0.0f) {
        return;
    }
    // Rows are stored from the top; painting coordinates have y up.
    const size_t i = static_cast<size_t>(((size_ - 1 - y) * size_ + x) * 4);
    uint8_t* p = &pixels_.rgba[i];
    const float da = p[3] / 255.0f;
    const float out_a = a + da * (1.0f - a);
    for (int k = 0; k < 3; ++k) {
        const float src = c[k];
        const float dst = p[k] / 255.0f;
        // Dividing by the new alpha undoes the weighting. Half-transparent white over opaque black
        // gives 0.5, stored as 128, and alpha stays 255.
        const float v = out_a > 0.0f ? (src * a + dst * da * (1.0f - a)) / out_a : 0.0f;
        p[k] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    p[3] = static_cast<uint8_t>(std::lround(std::clamp(out_a, 0.0f, 1.0f) * 255.0f));
}

// Tests nine points per pixel, so 4 hits blend at 4/9 of the colour's alpha. The box merely limits
// the search: too large costs time, too small cuts the shape off. Shapes that just touch are
// blended separately, so two halves of a pixel add up to 0.75, not 1.
template <typename Inside>
void SpritePainter::Cover(Vec2 lo, Vec2 hi, const Inside& inside, Colour c) {
    constexpr int kSamples = 3;
    const float inv = 1.0f / static_cast<float>(size_);
    const float n = static_cast<float>(size_);
    // One spare pixel on each side guards against rounding, and the clamps keep Blend in range. A
    // shape wholly outside leaves the loops empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x * n)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y * n)) - 1);
    const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(hi.x * n)) + 1);
    const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(hi.y * n)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Vec2 p{(static_cast<float>(x) + (sx + 0.5f) / kSamples) * inv,
                                 (static_cast<float>(y) + (sy + 0.5f) / kSamples) * inv};
                    hits += inside(p) ? 1 : 0;
                }
            }
            if (hits > 0) {
                Blend(x, y, c, static_cast<float>(hits) / (kSamples * kSamples));
            }
        }
    }
}

void SpritePainter::Disc(Vec2 centre, float radius, Colour c) {
    Cover(
        centre - Vec2(radius), centre + Vec2(radius),
        [=](Vec2 p) { return glm::length(p - centre) <= radius; }, c);
}

void SpritePainter::Ring(Vec2 centre, float inner, float outer, Colour c) {
    Cover(
        centre - Vec2(outer), centre + Vec2(outer),
        [=](Vec2 p) {
            const float d = glm::length(p - centre);
            return d >= inner && d <= outer;
        },
        c);
}

void SpritePainter::Box(Vec2 min, Vec2 max, Colour c, float corner) {
    Cover(
        min, max,
        [=](Vec2 p) {
            // Distance to the rectangle shrunk by the corner radius.
            const Vec2 lo = min + Vec2(corner), hi = max - Vec2(corner);
            // Zero along the straight parts, so just the corners are rounded. The small tolerance
            // below absorbs float error at the edges.
            const Vec2 q = glm::max(glm::max(lo - p, p - hi), Vec2(0.0f));
            return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y &&
                   glm::length(q) <= corner + 1e-6f;
        },
        c);
}

void SpritePainter::Triangle(Vec2 a, Vec2 b, Vec2 c, Colour colour) {
    Cover(
        glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c),
        [=](Vec2 p) {
            auto side = [](Vec2 u, Vec2 v, Vec2 w) {
                return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
            };
            const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
            const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
            const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
            // A point is outside only when the signs differ, so the corners may be given in either
            // direction.
            return !(neg && pos);
        },
        colour);
}

void SpritePainter::Line(Vec2 a, Vec2 b, float width, Colour c) {
    Cover(
        glm::min(a, b) - Vec2(width), glm::max(a, b) + Vec2(width),
        [=](Vec2 p) {
            const Vec2 ab = b - a;
            const float len2 = glm::dot(ab, ab);
            // Clamping t to the segment gives round ends reaching half the width past a and b.
            // Equal ends draw a dot instead of dividing by zero.
            const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            return glm::length(p - (a + ab * t)) <= width * 0.5f;
        },
        c);
}

void SpritePainter::Star(Vec2 centre, float outer, float inner, Colour c) {
    // One ten-cornered outline, filled by the even-odd rule, so no seams show
    // where separate triangles would have met.
    constexpr float kPi = 3.14159265f;
    Vec2 corners[10];
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees from straight up; even corners are tips, odd ones notches.
        const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
        corners[i] = centre + (i % 2 == 0 ? outer : inner) * Vec2(std::cos(angle), std::sin(angle));
    }
    Cover(
        centre - Vec2(outer), centre + Vec2(outer),
        [&corners](Vec2 p) {
            bool in = false;
            for (int i = 0, j = 9; i < 10; j = i++) {
                const Vec2 a = corners[i], b = corners[j];
                // The height test skips level edges, so the division below never meets a zero.
                if ((a.y > p.y) != (b.y > p.y) &&
                    p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                    in = !in;
                }
            }
            return in;
        },
        c);
}

void SpritePainter::Glow(Vec2 centre, float radius, Colour c) {
    const float inv = 1.0f / static_cast<float>(size_);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) * inv,
                         (static_cast<float>(y) + 0.5f) * inv};
            const float t = 1.0f - glm::length(p - centre) / radius;
            if (t > 0.0f) {
                // Squaring softens the fade: halfway out, the strength is 0.25. One sample per
                // pixel is enough, as there is no hard edge.
                Blend(x, y, c, t * t);
            }
        }
    }
}

} // namespace content
