/*
 * Places, hides and steadily spins the single marker that map places reach through its singleton.
 */
#include "game/meta/MapArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void MapArrow::OnCreate() {
    Claim();
    Hide();
}

void MapArrow::OnDestroy() {
    Release();
}

void MapArrow::MoveTo(const engine::Vec3& pos) {
    transform().SetPosition(pos + engine::math::kUp);
    gameObject().SetActive(true);
}

void MapArrow::Hide() {
    gameObject().SetActive(false);
}

void MapArrow::Update() {
    // Scaled by frame time to keep the speed independent of the frame rate: 90 degrees per second
    // over 0.02 seconds turns it by 1.8 degrees.
    const float angle = spin_speed * world().time().deltaTime();
    transform().SetRotation(engine::math::Euler({0.0f, angle, 0.0f}) * transform().rotation());
}

} // namespace game
