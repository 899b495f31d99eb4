/*
 * Shake only records a strength and a duration; LateUpdate turns them into a position offset. That
 * offset is kept in shake_offset so that the next frame can subtract it before adding a new one.
 */
#include "game/puzzles/ThePuzzleCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cmath>
#include <numbers>

namespace game {

using engine::Vec3;

void ThePuzzleCamera::OnCreate() {
    Claim();
    cam = gameObject().GetComponent<engine::Camera>();
    if (cam) {
        postprocess = cam->post_process;
    }
}

void ThePuzzleCamera::OnDestroy() {
    Release();
}

engine::Camera* ThePuzzleCamera::GetCamera() {
    return _instance ? _instance->cam : nullptr;
}

void ThePuzzleCamera::Shake(float intensity, float duration) {
    if (shake_timer > 0.0f && intensity <= shake_intensity) {
        return;
    }
    shake_timer = duration;
    shake_intensity = intensity;
}

void ThePuzzleCamera::Enable() {
    if (cam) {
        cam->SetEnabled(true);
    }
}

void ThePuzzleCamera::Disable() {
    if (cam) {
        cam->SetEnabled(false);
    }
}

void ThePuzzleCamera::LateUpdate() {
    // The offset is checked too: a stronger Shake of zero duration stops the timer while a wobble
    // is still applied, and that wobble must come off.
    if (shake_timer <= 0.0f && shake_offset == Vec3(0.0f)) {
        return;
    }
    engine::Transform& t = transform();
    // Last frame's wobble comes off first, so the offsets never add up into a
    // drift, however many frames the shake lasts.
    Vec3 base = t.position() - shake_offset;
    shake_offset = Vec3(0.0f);
    if (shake_timer > 0.0f) {
        shake_timer -= world().time().deltaTime();
        // Tested again after the countdown, so the frame that ends the shake leaves the offset at
        // zero and the camera on its base.
        if (shake_timer > 0.0f) {
            constexpr float kPi = std::numbers::pi_v<float>;
            const float s = shake_timer;
            shake_vector =
                Vec3(std::cos(s * kPi * 8.0f) * 0.02f, std::sin(s * kPi * 7.0f) * 0.02f, 0.0f);
            // At intensity 4 the camera strays at most 0.08 units on each axis.
            shake_offset = shake_vector * shake_intensity;
        }
    }
    t.SetPosition(base + shake_offset);
}

} // namespace game
