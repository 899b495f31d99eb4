#pragma once

#include "engine/camera/PostProcessProfile.h"
#include "engine/math/MathUtil.h"
#include "engine/render/ShapeRenderer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class World;
class ParticleSystem;
class BlobShadow;

// What one frame of the world looks like to a graphics backend: the view, the
// light, the fog, and every visible shape as an instance, gathered into runs
// that one instanced draw each can render. Building it only reads the world, so
// a backend never touches game state and the gathering is testable without a
// graphics context.
class WorldDrawList {
public:
    // Laid out for direct upload as per-instance vertex data.
    struct Instance {
        Mat4 model;  // local shape space (offset applied) to world
        Vec4 colour; // linear RGBA
        Vec3 size;   // the shape's extents, applied in the vertex shader
        float depth; // along the camera's forward axis, for sorting
    };

    // Consecutive instances of one mesh drawn with the same state.
    struct Batch {
        ShapeRenderer::Shape shape;
        bool mirrored;    // the model flips handedness, so front faces wind the other way
        bool transparent; // blended, drawn after every opaque batch, far to near
        uint32_t first;
        uint32_t count;
    };

    void Collect(const World& world, const Vec2& screen_size);

    bool hasCamera() const { return has_camera_; }
    const Mat4& view() const { return view_; }
    const Mat4& projection() const { return projection_; }
    const Vec3& cameraPosition() const { return camera_position_; }
    const Vec4& background() const { return background_; }
    // Neutral when the camera has no enabled profile.
    const PostProcessProfile& post() const { return post_; }

    // Unit vector the light travels along.
    const Vec3& lightDirection() const { return light_direction_; }
    // Colour times intensity.
    const Vec3& lightColour() const { return light_colour_; }
    const Vec3& ambient() const { return ambient_; }
    bool fog() const { return fog_; }
    const Vec3& fogColour() const { return fog_colour_; }
    float fogStart() const { return fog_start_; }
    float fogEnd() const { return fog_end_; }

    const std::vector<Instance>& instances() const { return instances_; }
    const std::vector<Batch>& batches() const { return batches_; }
    // Shapes skipped because they lie wholly outside the view, or wholly
    // past the fog's end where it is the background's colour.
    size_t culled() const { return culled_; }

private:
    struct Item {
        Instance instance;
        ShapeRenderer::Shape shape;
        bool mirrored;
        bool transparent;
        bool ground;    // a shadow on the ground, drawn before every other blended shape
        bool backdrop;  // opaque and filling much of the view: drawn after the other opaque shapes
        uint32_t order; // gathering order, which breaks ties
    };

    void ChooseCamera(const Vec2& screen_size);
    void ReadLighting(const World& world);
    void Gather(const World& world);
    void AddParticles(const std::array<Vec4, 6>& planes, const ParticleSystem& system);
    void AddShadow(const std::array<Vec4, 6>& planes, const BlobShadow& shadow,
                   const Vec3& position);
    void Add(const std::array<Vec4, 6>& planes, ShapeRenderer::Shape shape, const Mat4& model,
             const Vec4& colour, const Vec3& size, bool on_ground);
    void BuildBatches();

    bool has_camera_ = false;
    Mat4 view_{1.0f};
    Mat4 projection_{1.0f};
    Vec3 camera_position_{0.0f};
    Vec3 camera_forward_{0.0f, 0.0f, 1.0f};
    Vec4 background_{0.0f, 0.0f, 0.0f, 1.0f};
    PostProcessProfile post_;

    Vec3 light_direction_{0.0f, -1.0f, 0.0f};
    Vec3 light_colour_{1.0f};
    Vec3 ambient_{0.4f};
    bool fog_ = false;
    Vec3 fog_colour_{0.0f};
    float fog_start_ = 0.0f;
    float fog_end_ = 1.0f;
    bool fog_hides_ = false; // past fog_end_ a shape looks just like the background

    std::vector<Item> items_;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    size_t culled_ = 0;
};

} // namespace engine
