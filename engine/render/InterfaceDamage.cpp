/*
 * Finds the screen rectangle to redraw by matching this frame's interface triangles against a kept
 * copy of the last frame's. Update walks both lists together and unites the Footprint of each
 * differing triangle, old and new. A new size or page version, or no kept frame, skips the walk
 * and gives the whole screen. Each call stores its input as the next baseline, so a result that is
 * not drawn is lost.
 */
#include "engine/render/InterfaceDamage.h"

#include "engine/render/KeepCopy.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

bool SameVertex(const InterfaceBatcher::Vertex& a, const InterfaceBatcher::Vertex& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

PixelRect InterfaceDamage::Footprint(const std::vector<Vertex>& vertices,
                                     const std::vector<uint32_t>& indices, size_t triangle,
                                     int width, int height) {
    const PixelRect whole = PixelRect::Whole(width, height);
    Vec2 lo(0.0f);
    Vec2 hi(0.0f);
    for (size_t k = 0; k < 3; ++k) {
        const uint32_t index = indices[triangle * 3 + k];
        if (index >= vertices.size()) {
            return whole;
        }
        const Vec2& p = vertices[index].position;
        lo = k == 0 ? p : glm::min(lo, p);
        hi = k == 0 ? p : glm::max(hi, p);
    }
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) ||
        !std::isfinite(hi.y)) {
        return whole;
    }
    // Keeps the cast to int from overflowing. At 800 x 600 the limit is 3208, far past every edge,
    // so clamping cannot alter the clipped result.
    const float limit = 4.0f * static_cast<float>(std::max(width, height)) + 8.0f;
    const auto to_pixel = [&](float v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
    // One spare pixel each way: x from 10.2 to 20.5 gives x0 = 9 and x1 = 22.
    const PixelRect r{to_pixel(std::floor(lo.x)) - 1, to_pixel(std::floor(lo.y)) - 1,
                      to_pixel(std::ceil(hi.x)) + 1, to_pixel(std::ceil(hi.y)) + 1};
    return r.Clipped(width, height);
}

PixelRect InterfaceDamage::Update(const std::vector<Vertex>& vertices,
                                  const std::vector<uint32_t>& indices, uint64_t page_version,
                                  int width, int height) {
    const PixelRect whole = PixelRect::Whole(width, height);
    PixelRect damage;
    if (!known_ || width != width_ || height != height_ || page_version != page_version_) {
        damage = whole;
    } else {
        const size_t now = indices.size() / 3;
        const size_t before = indices_.size() / 3;
        for (size_t t = 0; t < std::max(now, before) && damage != whole; ++t) {
            bool same = t < now && t < before;
            for (size_t k = 0; same && k < 3; ++k) {
                const uint32_t a = indices[t * 3 + k];
                const uint32_t b = indices_[t * 3 + k];
                // Compares the corners themselves, not their index numbers, so a triangle whose
                // vertices merely moved within the buffer still counts as unchanged.
                same = a < vertices.size() && b < vertices_.size() &&
                       SameVertex(vertices[a], vertices_[b]);
            }
            if (same) {
                continue;
            }
            // The old place needs redrawing to uncover what lay beneath; a slot past the end of
            // either list has just one footprint to add.
            if (t < before) {
                damage = damage.United(Footprint(vertices_, indices_, t, width, height));
            }
            if (t < now) {
                damage = damage.United(Footprint(vertices, indices, t, width, height));
            }
        }
    }
    known_ = true;
    width_ = width;
    height_ = height;
    page_version_ = page_version;
    KeepCopy(vertices_, vertices);
    KeepCopy(indices_, indices);
    return damage;
}

} // namespace engine
