#pragma once

#include "engine/camera/PostProcessProfile.h"
#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

#include <memory>
#include <vector>

namespace engine {

// A perspective view from its object's position along its forward axis (+z),
// with +y up and +x to the right of the picture. Game code uses it to turn a
// screen point into a ray into the world and back; the renderer draws through
// every enabled camera in order of depth.
//
// Screen points are pixels with the origin at the bottom-left corner; the screen
// size comes from the World's input unless given. The object's scale is ignored.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float field_of_view = 60.0f; // vertical, degrees; kept within (0, 180) when used
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    float depth = 0.0f;                               // lower draws first
    Vec4 background{0.2f, 0.25f, 0.3f, 1.0f};         // linear RGBA the picture is cleared to
    std::shared_ptr<PostProcessProfile> post_process; // may be none; may be shared

    Camera() = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e) { enabled_ = e; }
    // Enabled and on an object that is active in its hierarchy.
    bool IsActiveAndEnabled() const;

    // Hands this camera's profile to `other`, which from then on shows the same
    // look; a change to the profile shows through both cameras.
    void LendPostProcessTo(Camera& other) const { other.post_process = post_process; }

    // The first active, enabled camera tagged "MainCamera", in creation order; null
    // when there is none.
    static Camera* Main();
    // The camera screen points go through when nothing more specific is asked for:
    // the main camera, else the first active, enabled camera; null when none is.
    static Camera* Current();
    // Every live camera in creation order, enabled or not.
    static const std::vector<Camera*>& All();

    // Width over height of the World's screen.
    float aspect() const;

    // World space to the renderer's eye space, which looks down -z as OpenGL does:
    // the camera's forward becomes -z, so the flip reverses triangle winding.
    Mat4 ViewMatrix() const;
    // Eye space to OpenGL clip space (depth -1 .. 1).
    Mat4 ProjectionMatrix() const;
    Mat4 ProjectionMatrix(float aspect_ratio) const;

    // The ray from the near plane through a screen point, direction unit length.
    math::Ray ScreenPointToRay(const Vec2& pixel) const;
    math::Ray ScreenPointToRay(const Vec2& pixel, const Vec2& screen_size) const;
    // A world point to (pixel x, pixel y, depth along the forward axis in world
    // units). Depth 0 or below means the point is not in front of the camera, and
    // its pixel position then means nothing.
    Vec3 WorldToScreenPoint(const Vec3& world_point) const;
    Vec3 WorldToScreenPoint(const Vec3& world_point, const Vec2& screen_size) const;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    Vec2 ScreenSize() const;
    float TanHalfFov() const;

    bool enabled_ = true;
};

} // namespace engine
