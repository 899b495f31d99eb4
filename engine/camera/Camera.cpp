/*
 * Each camera puts itself in one shared list on attach and leaves it on detach, and the lookups
 * walk that list in order. Matrices and screen conversions are worked out afresh on every call
 * from the transform and the public lens fields, whose limits are applied here at use, not when
 * they are set. ScreenPointToRay and WorldToScreenPoint use the same pixel mapping and TanHalfFov,
 * so a change to one must be mirrored in the other.
 */
#include "engine/camera/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Creation order; cameras leave when their object is removed.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// At 0 degrees the half-angle tangent is zero and at 180 it has no finite value, and the
// conversions divide by it.
constexpr float kMinFov = 0.01f;
constexpr float kMaxFov = 179.0f;
constexpr float kMinNear = 1e-4f;
} // namespace

void Camera::OnAttach() {
    Registry().push_back(this);
}

void Camera::OnDetach() {
    std::erase(Registry(), this);
}

bool Camera::IsActiveAndEnabled() const {
    // An object marked for destruction exists until the frame ends, so it is ruled out here
    // although the list still holds it.
    return enabled_ && gameObject().activeInHierarchy() && !gameObject().destroyed();
}

Camera* Camera::Main() {
    for (Camera* c : Registry()) {
        if (c->IsActiveAndEnabled() && c->gameObject().CompareTag(kMainCameraTag)) {
            return c;
        }
    }
    return nullptr;
}

Camera* Camera::Current() {
    if (Camera* main = Main()) {
        return main;
    }
    for (Camera* c : Registry()) {
        if (c->IsActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::All() {
    return Registry();
}

Vec2 Camera::ScreenSize() const {
    return world().input().screenSize();
}

float Camera::aspect() const {
    const Vec2 s = ScreenSize();
    return s.x / s.y;
}

float Camera::TanHalfFov() const {
    const float fov = std::clamp(field_of_view, kMinFov, kMaxFov);
    return std::tan(glm::radians(fov) * 0.5f);
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const Mat4 camera_to_world =
        glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // Before the flip a point 5 units ahead has z = 5; afterwards it has z = -5.
    const Mat4 flip_z = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
    return flip_z * glm::inverse(camera_to_world);
}

Mat4 Camera::ProjectionMatrix() const {
    return ProjectionMatrix(aspect());
}

Mat4 Camera::ProjectionMatrix(float aspect_ratio) const {
    const float near = std::max(near_clip, kMinNear);
    // Keeps the depth range from being empty: near 0.3 with far 0.1 gives far 0.6.
    const float far = std::max(far_clip, near * 2.0f);
    const float fov = std::clamp(field_of_view, kMinFov, kMaxFov);
    return glm::perspective(glm::radians(fov), aspect_ratio, near, far);
}

math::Ray Camera::ScreenPointToRay(const Vec2& pixel) const {
    return ScreenPointToRay(pixel, ScreenSize());
}

math::Ray Camera::ScreenPointToRay(const Vec2& pixel, const Vec2& screen_size) const {
    const Vec2 size = glm::max(screen_size, Vec2(1.0f));
    // Maps 0..size to -1..1: on an 800x600 screen, pixel (600, 300) becomes (0.5, 0).
    const Vec2 ndc = pixel / size * 2.0f - 1.0f;
    const float tan_half = TanHalfFov();
    // Through the point on the plane one unit ahead, then from the near plane.
    const Vec3 local(ndc.x * tan_half * (size.x / size.y), ndc.y * tan_half, 1.0f);
    const Transform& t = transform();
    const Quat r = t.rotation();
    math::Ray ray;
    // The z of local is 1, so scaling it before normalising lands exactly on the near plane; a
    // unit vector would fall short away from the centre.
    ray.origin = t.position() + r * (local * std::max(near_clip, kMinNear));
    ray.direction = glm::normalize(r * local);
    return ray;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world_point) const {
    return WorldToScreenPoint(world_point, ScreenSize());
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world_point, const Vec2& screen_size) const {
    const Vec2 size = glm::max(screen_size, Vec2(1.0f));
    const Transform& t = transform();
    const Vec3 local = glm::inverse(t.rotation()) * (world_point - t.position());
    // A point in the camera's own plane has no picture position; keep it finite.
    const float z = std::abs(local.z) < math::kEpsilon ? math::kEpsilon : local.z;
    const float tan_half = TanHalfFov();
    const Vec2 ndc(local.x / (z * tan_half * (size.x / size.y)), local.y / (z * tan_half));
    const Vec2 pixel = (ndc + 1.0f) * 0.5f * size;
    // Returns the true depth, not the substituted z, so callers can still tell a point behind the
    // camera.
    return {pixel.x, pixel.y, local.z};
}

} // namespace engine
