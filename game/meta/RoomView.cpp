/*
 * Widens the camera's vertical field of view in windows narrower than 9:16, working each time from
 * the angle Start remembered, so that refitting every frame never compounds.
 */
#include "game/meta/RoomView.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"

#include <cmath>

namespace game {

float RoomView::FieldOfViewFor(float portrait_fov, float aspect) {
    if (!(aspect > 0.0f) || aspect >= kPortraitAspect || portrait_fov <= 0.0f) {
        return portrait_fov;
    }
    const float half = glm::radians(portrait_fov) * 0.5f;
    // At 60 degrees and an aspect of 0.45, tan(30) = 0.577 grows by 0.5625 / 0.45 = 1.25 to 0.722,
    // which gives about 71.6 degrees.
    return glm::degrees(2.0f * std::atan(std::tan(half) * kPortraitAspect / aspect));
}

void RoomView::Start() {
    if (const auto* cam = gameObject().GetComponent<engine::Camera>()) {
        portrait_fov_ = cam->field_of_view;
    }
    LateUpdate();
}

void RoomView::LateUpdate() {
    auto* cam = gameObject().GetComponent<engine::Camera>();
    const engine::Vec2 screen = world().input().screenSize();
    if (cam && screen.y > 0.0f) {
        cam->field_of_view = FieldOfViewFor(portrait_fov_, screen.x / screen.y);
    }
}

} // namespace game
