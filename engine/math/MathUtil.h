#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The vector and rotation operations game code leans on, with the semantics game
// engines give them: interpolations clamp their parameter, "toward" operations
// never overshoot, angles are in degrees.
namespace math {

inline constexpr float kEpsilon = 1e-5f;
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

float Clamp01(float t);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);

float MoveTowards(float current, float target, float max_delta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float max_delta);

// Critically damped spring toward target; `velocity` carries state between
// calls. A zero smooth time snaps to the target. The step never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt,
                 float max_speed = 1e30f);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smooth_time,
                float dt, float max_speed = 1e30f);

float Distance(const Vec3& a, const Vec3& b);
// Unit vector, or zero for a (near) zero vector instead of NaNs.
Vec3 SafeNormalize(const Vec3& v);
Vec3 ClampMagnitude(const Vec3& v, float max_length);

// Rotation about `axis` by `degrees`.
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose +z points along `forward` and whose +y is as close to `up` as
// possible; identity for a zero forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// Rotation about z, then x, then y, by the given degrees. Inline: figures
// pose their limbs with it every frame.
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& degrees);
// The Euler angles of a rotation in that order, each in [0, 360).
Vec3 EulerAngles(const Quat& q);
// Angle between two rotations, in [0, 180].
float Angle(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float max_degrees);

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal{0.0f, 1.0f, 0.0f}; // unit length
    float distance = 0.0f;         // signed offset: dot(normal, p) + distance == 0 on the plane

    static Plane FromNormalAndPoint(const Vec3& normal, const Vec3& point);
    // Distance along the ray to the plane. False when the ray is parallel to the
    // plane or the plane is behind the ray's origin (enter is then the signed
    // distance, or 0 when parallel).
    bool Raycast(const Ray& ray, float& enter) const;
};

namespace detail {
// A turn by `radians` about a unit axis. No turn needs no sine: sin(+-0) is
// +-0 and cos(+-0) is 1, so the quaternion comes out bit for bit the same.
inline Quat AxisTurn(float radians, const Vec3& axis) {
    const float half = radians * 0.5f;
    if (half == 0.0f) {
        return Quat(1.0f, axis * half);
    }
    return glm::angleAxis(radians, axis);
}
} // namespace detail

inline Quat Euler(float x, float y, float z) {
    constexpr float kDegToRad = 0.017453292519943295f;
    const Quat qx = detail::AxisTurn(x * kDegToRad, kRight);
    const Quat qy = detail::AxisTurn(y * kDegToRad, kUp);
    const Quat qz = detail::AxisTurn(z * kDegToRad, kForward);
    return glm::normalize(qy * qx * qz);
}

inline Quat Euler(const Vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

} // namespace math
} // namespace engine
