/*
 * Works out which pixels of the world's picture need redrawing since the last call. Update first
 * compares a Scene snapshot of the settings that affect every pixel; if it differs, the whole
 * picture is damaged. Otherwise it compares each slot's instance bits and its Way, and unites the
 * old and new Footprint of those that differ. The list's data is then kept for the next call, so
 * each call should stand for one drawn frame.
 */
#include "engine/render/WorldDamage.h"

#include "engine/render/KeepCopy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Bitwise, so 0.0 and -0.0 count as different; that costs a needless redraw but never hides a
// change.
bool SameBits(const WorldDrawList::Instance& a, const WorldDrawList::Instance& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// The fields are listed by hand: one added to Scene or to the post profile must be added here too,
// or a change in it leaves stale pixels on screen.
bool WorldDamage::Scene::operator==(const Scene& o) const {
    const auto same_post = [](const PostProcessProfile& a, const PostProcessProfile& b) {
        return a.enabled == b.enabled && a.saturation == b.saturation && a.contrast == b.contrast &&
               a.colour_filter == b.colour_filter && a.vignette_intensity == b.vignette_intensity &&
               a.vignette_smoothness == b.vignette_smoothness &&
               a.bloom_intensity == b.bloom_intensity && a.bloom_threshold == b.bloom_threshold;
    };
    return has_camera == o.has_camera && width == o.width && height == o.height && view == o.view &&
           projection == o.projection && camera == o.camera && background == o.background &&
           same_post(post, o.post) && light_direction == o.light_direction &&
           light_colour == o.light_colour && ambient == o.ambient && fog == o.fog &&
           fog_colour == o.fog_colour && fog_start == o.fog_start && fog_end == o.fog_end;
}

WorldDamage::Scene WorldDamage::SceneOf(const WorldDrawList& list, int width, int height) {
    Scene s;
    s.has_camera = list.hasCamera();
    s.width = width;
    s.height = height;
    s.view = list.view();
    s.projection = list.projection();
    s.camera = list.cameraPosition();
    s.background = list.background();
    s.post = list.post();
    s.light_direction = list.lightDirection();
    s.light_colour = list.lightColour();
    s.ambient = list.ambient();
    s.fog = list.fog();
    s.fog_colour = list.fogColour();
    s.fog_start = list.fogStart();
    s.fog_end = list.fogEnd();
    return s;
}

PixelRect WorldDamage::Footprint(const Mat4& view_projection, const WorldDrawList::Instance& shape,
                                 int width, int height) {
    // Every mesh lies within the unit box scaled by its size, capsules included.
    const Mat4 to_clip = view_projection * shape.model;
    // Starts inside out, so the first corner sets all four bounds.
    float min_x = std::numeric_limits<float>::max();
    float min_y = min_x;
    float max_x = -min_x;
    float max_y = -min_x;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number pick the signs: 5 is binary 101, giving +x, -y, +z.
        const Vec3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                         (corner & 4) ? 0.5f : -0.5f);
        const Vec4 clip = to_clip * Vec4(local * shape.size, 1.0f);
        // A corner at or behind the eye projects without bound.
        if (!(clip.w > 1e-4f)) {
            // The negated test also brings a NaN w here. With every w positive, the box projects
            // inside the outline of its eight projected corners, so their bounds cover it.
            return PixelRect::Whole(width, height);
        }
        // Maps -1..1 to pixels: x / w = 0.5 at width 800 lands on 600. Row 0 is the bottom one, as
        // in PixelRect, so y is not flipped.
        const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
        const float y = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(height);
        min_x = std::min(min_x, x);
        min_y = std::min(min_y, y);
        max_x = std::max(max_x, x);
        max_y = std::max(max_y, y);
    }
    if (!std::isfinite(min_x) || !std::isfinite(min_y) || !std::isfinite(max_x) ||
        !std::isfinite(max_y)) {
        return PixelRect::Whole(width, height);
    }
    // Far outside the picture, the float-to-int conversion below would overflow.
    const float limit = 4.0f * static_cast<float>(std::max(width, height)) + 8.0f;
    const auto to_pixel = [&](float v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
    const PixelRect r{to_pixel(std::floor(min_x)) - 1, to_pixel(std::floor(min_y)) - 1,
                      to_pixel(std::ceil(max_x)) + 1, to_pixel(std::ceil(max_y)) + 1};
    return r.Clipped(width, height);
}

PixelRect WorldDamage::Update(const WorldDrawList& list, int width, int height) {
    const Scene scene = SceneOf(list, width, height);
    // Spreads the batches out to one Way per instance, in the same order: batches of 2 and 3 give
    // five entries, and entry i describes instance i.
    scratch_ways_.clear();
    for (const WorldDrawList::Batch& batch : list.batches()) {
        scratch_ways_.insert(scratch_ways_.end(), batch.count,
                             Way{batch.shape, batch.mirrored, batch.transparent});
    }
    const std::vector<WorldDrawList::Instance>& now = list.instances();
    const PixelRect whole = PixelRect::Whole(width, height);
    PixelRect damage;
    // The loop below indexes the ways by instance slot, so a list whose batch counts do not add up
    // to its instances is redrawn whole.
    if (!known_ || !(scene == scene_) || scratch_ways_.size() != now.size()) {
        damage = whole;
    } else {
        // Serves last frame's shapes as well, since equal scenes have the same view and
        // projection.
        const Mat4 view_projection = list.projection() * list.view();
        const size_t slots = std::max(now.size(), instances_.size());
        for (size_t i = 0; i < slots && damage != whole; ++i) {
            // The Way catches what the instance bits cannot: a box turned into a sphere of equal
            // size, place and colour differs only there.
            if (i < now.size() && i < instances_.size() && ways_[i] == scratch_ways_[i] &&
                SameBits(now[i], instances_[i])) {
                continue;
            }
            if (i < instances_.size()) {
                damage = damage.United(Footprint(view_projection, instances_[i], width, height));
            }
            if (i < now.size()) {
                damage = damage.United(Footprint(view_projection, now[i], width, height));
            }
        }
    }
    scene_ = scene;
    KeepCopy(instances_, now);
    // Swapping keeps this frame's ways and leaves the old buffer as scratch for the next call,
    // which clears it but reuses its memory. It must follow the loop, which still reads the old
    // ways.
    ways_.swap(scratch_ways_);
    known_ = true;
    return damage;
}

} // namespace engine
