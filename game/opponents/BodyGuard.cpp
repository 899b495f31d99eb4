/*
 * Picks one goal point each frame and steps toward it along the ground. In rising priority the
 * goal is the escort spot beside the hero, the nearest officer in range and, once he is leaving, a
 * point far out sideways. Knock-downs come from trigger contacts rather than from the movement,
 * and their count feeds back into the choice of goal through IsLeaving.
 */
#include "game/opponents/BodyGuard.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"
#include "game/opponents/Police.h"
#include "game/services/TheAudio.h"

#include <algorithm>

namespace game {

using engine::Vec3;
namespace math = engine::math;

void BodyGuard::Start() {
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (animator) {
        animator->SetBool("Run", true);
    }
}

void BodyGuard::Update() {
    const float dt = world().time().deltaTime();
    timer += dt;
    engine::Transform& t = transform();
    const Vec3 p = t.position();
    const float s = p.x >= 0.0f ? 1.0f : -1.0f;

    const PlayerCharacter* hero = PlayerCharacter::Get();
    const Police* officer = Police::GetNearest(p, kSearchRange);
    Vec3 goal = p;
    if (officer) {
        goal = officer->transform().position();
    } else if (hero) {
        goal = hero->transform().position() + math::kRight * (escort_side * s) +
               math::kForward * escort_back;
    }
    // Leaving overrides an officer in range, so he stops charging even with one close by.
    if (IsLeaving() && hero) {
        goal = hero->transform().position() + math::kRight * (kRunOff * s);
    }

    Vec3 d = goal - p;
    d.y = 0.0f;
    const float gap = glm::length(d);
    // At his goal there is nowhere to go and nothing to face.
    if (gap > 0.0f) {
        // The run heads toward negative z, so a goal ahead gives 20 units/s at the default speed
        // and one level or behind gives 10.
        const float v = d.z < 0.0f ? 2.0f * move_speed : move_speed;
        // The cap stops him overshooting: at 20 units/s a 0.05 second frame allows 1 unit, but
        // with 0.4 left he moves 0.4.
        t.SetPosition(p + (d / gap) * std::min(dt * v, gap));
        t.SetRotation(math::Slerp(t.rotation(), math::LookRotation(d), kTurnRate * dt));
    }
    if (timer > kLifeSeconds) {
        world().Destroy(&gameObject());
    }
}

void BodyGuard::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Enemy")) {
        return;
    }
    if (Police* officer = other.GetComponent<Police>()) {
        officer->Kill();
    }
    ++kick_count;
    if (TheAudio* audio = TheAudio::Get(); audio && !kick_audio.empty()) {
        audio->PlaySound("bodyguard", kick_audio, 0.7f, false);
    }
}

} // namespace game
