#pragma once

#include "engine/math/MathUtil.h"
#include "engine/render/PixelRect.h"
#include "engine/render/WorldDrawList.h"

#include <cstdint>
#include <vector>

namespace engine {

// Where on the world's picture one frame can differ from the last. A screen
// that barely moves (the map, a paused run) then redraws only those pixels and
// keeps the rest from the frame before.
//
// Shapes are compared in draw order, slot by slot: a pixel outside every
// changed slot's footprint (old and new) is touched by the same shapes in the
// same order as last frame, so it comes out the same. Anything that reaches
// every pixel (the view, the light, the fog, the colour finish, the size)
// changes the whole picture.
class WorldDamage {
public:
    // Compares `list`, to be drawn at `width` x `height`, with the list given
    // last time and keeps it for the next call. The first call, and the first
    // after Forget, gives the whole picture.
    PixelRect Update(const WorldDrawList& list, int width, int height);
    void Forget() { known_ = false; }

    // The pixels a shape of the list can cover, a pixel wider each way than its
    // box's outline on screen; the whole picture when the box reaches behind the
    // eye.
    static PixelRect Footprint(const Mat4& view_projection, const WorldDrawList::Instance& shape,
                               int width, int height);

private:
    struct Scene {
        bool has_camera = false;
        int width = 0;
        int height = 0;
        Mat4 view{1.0f};
        Mat4 projection{1.0f};
        Vec3 camera{0.0f};
        Vec4 background{0.0f};
        PostProcessProfile post;
        Vec3 light_direction{0.0f};
        Vec3 light_colour{0.0f};
        Vec3 ambient{0.0f};
        bool fog = false;
        Vec3 fog_colour{0.0f};
        float fog_start = 0.0f;
        float fog_end = 0.0f;
        bool operator==(const Scene&) const;
    };
    // How a slot is drawn besides its instance data: mesh, winding, blending.
    struct Way {
        ShapeRenderer::Shape shape;
        bool mirrored;
        bool transparent;
        bool operator==(const Way&) const = default;
    };
    static Scene SceneOf(const WorldDrawList& list, int width, int height);

    bool known_ = false;
    Scene scene_;
    std::vector<WorldDrawList::Instance> instances_;
    std::vector<Way> ways_;
    std::vector<Way> scratch_ways_;
};

} // namespace engine
