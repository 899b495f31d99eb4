/*
 * Computes the scalar, vector, rotation and plane operations declared in the header, as free
 * functions with no shared state. Degrees are converted to radians on the way into glm and back on
 * the way out. Degenerate input is mostly caught by an early return before a division, and larger
 * operations lean on smaller ones: LookRotation on SafeNormalize, RotateTowards on Angle.
 * SmoothDamp alone needs memory between calls, which the caller keeps in `velocity`.
 */
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float WrapDegrees(float d) {
    // fmod keeps the sign of its first argument, so -90 stays -90 here and the next step makes it
    // 270.
    float r = std::fmod(d, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    // fmod of a value just below 0 can round up to exactly 360.
    return r >= 360.0f ? 0.0f : r;
}
} // namespace

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float InverseLerp(float a, float b, float value) {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 2.5 gives
    // 0.75.
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float MoveTowards(float current, float target, float max_delta) {
    if (std::abs(target - current) <= max_delta) {
        return target;
    }
    return current + (target > current ? max_delta : -max_delta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float max_delta) {
    const Vec3 delta = target - current;
    const float dist = glm::length(delta);
    // The zero test matters when max_delta is negative: the first test then fails even at the
    // target, and the step below would divide by zero.
    if (dist <= max_delta || dist == 0.0f) {
        return target;
    }
    return current + delta / dist * max_delta;
}

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt,
                 float max_speed) {
    if (smooth_time <= 0.0f) {
        velocity = 0.0f;
        return target;
    }
    // Keeps omega finite: it can be at most 2 / 0.0001 = 20000.
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2.0f / smooth_time;
    const float x = omega * dt;
    // A Pade approximant of exp(-x), accurate for the small steps of a frame.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float original_to = target;
    const float max_change = max_speed * smooth_time;
    // Limits speed by shortening the gap the spring sees: at max_speed 10 and smooth_time 0.5, a
    // target 20 away is treated as 5 away. `original_to` keeps the real target for the overshoot
    // test.
    change = std::clamp(change, -max_change, max_change);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides are true when a rising value has passed the target: from 0 towards 10, an output
    // of 10.2 is pulled back to 10.
    if ((original_to - current > 0.0f) == (output > original_to)) {
        output = original_to;
        velocity = dt > 0.0f ? (output - original_to) / dt : 0.0f;
    }
    return output;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smooth_time,
                float dt, float max_speed) {
    if (smooth_time <= 0.0f) {
        velocity = Vec3(0.0f);
        return target;
    }
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2.0f / smooth_time;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    const Vec3 original_to = target;
    // Clamps the length of the whole vector, not each component, so the direction to the target is
    // kept.
    change = ClampMagnitude(change, max_speed * smooth_time);
    const Vec3 clamped_target = current - change;
    const Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    Vec3 output = clamped_target + (change + temp) * exp;
    // Passing the target would be an overshoot: stop on it instead.
    if (glm::dot(original_to - current, output - original_to) > 0.0f) {
        output = original_to;
        velocity = Vec3(0.0f);
    }
    return output;
}

float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}

Vec3 SafeNormalize(const Vec3& v) {
    const float len = glm::length(v);
    return len > kEpsilon ? v / len : Vec3(0.0f);
}

Vec3 ClampMagnitude(const Vec3& v, float max_length) {
    const float len = glm::length(v);
    return len > max_length && len > 0.0f ? v * (max_length / len) : v;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDegToRad, SafeNormalize(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = SafeNormalize(forward);
    if (z == Vec3(0.0f)) {
        return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // The cross order sets the handedness: up +y and z +z give x = +x, and z cross x then gives
    // back +y.
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < kEpsilon) {
        // Looking straight along `up`: any sideways axis will do; pick a stable one.
        x = glm::cross(std::abs(z.x) < 0.9f ? kRight : kForward, z);
    }
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

Vec3 EulerAngles(const Quat& q) {
    // m[col][row]; for R = Ry * Rx * Rz: m12 = -sin x, m02 / m22 give y, m10 / m11 give z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1];
    // Rounding can push the element slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold all of the remaining turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return Vec3(WrapDegrees(x * kRadToDeg), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg));
}

float Angle(const Quat& a, const Quat& b) {
    // A quaternion and its negation are the same rotation, so the sign of the dot product is
    // dropped. Capping at 1 keeps acos in its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Rotations less than about 0.16 degrees apart count as equal, which makes RotateTowards land
    // on its goal.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float max_degrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || max_degrees >= angle) {
        return to;
    }
    // The allowed step becomes a fraction of the full turn: 30 of 90 degrees gives 1/3. A negative
    // step counts as 0.
    return glm::normalize(glm::slerp(from, to, std::max(0.0f, max_degrees) / angle));
}

Plane Plane::FromNormalAndPoint(const Vec3& normal, const Vec3& point) {
    const Vec3 n = SafeNormalize(normal);
    return Plane{n, -glm::dot(n, point)};
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    // With normal +y, distance -2 and an origin at y = 5, height is -3; a ray straight down has
    // along = -1, so enter is 3.
    const float height = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(along) < kEpsilon) {
        enter = 0.0f;
        return false;
    }
    enter = height / along;
    return enter > 0.0f;
}

} // namespace engine::math
