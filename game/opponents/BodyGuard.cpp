/*
 * Drives a bodyguard who charges the nearest living officer in range and otherwise keeps his
 * escort place by the player. Update picks a goal, steps toward it and destroys the guard when his
 * time is up, while OnTriggerEnter does the killing on contact. Guards share g_taken, so the first
 * to update chooses first and later ones prefer officers nobody has claimed.
 */
#include "game/opponents/BodyGuard.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Nearest.h"
#include "game/core/PlayerCharacter.h"
#include "game/opponents/Police.h"
#include "game/services/TheAudio.h"

#include <algorithm>
#include <vector>

namespace game {

using engine::Vec3;
namespace math = engine::math;

namespace {

// The officers the guards are after this frame, so that three guards charge
// three officers rather than one.
struct Taken {
    const engine::World* world = nullptr;
    uint64_t frame = ~uint64_t{0};
    std::vector<const Police*> officers;
};
Taken g_taken;

bool IsTaken(const Police& officer) {
    return std::find(g_taken.officers.begin(), g_taken.officers.end(), &officer) !=
           g_taken.officers.end();
}

} // namespace

Vec3 BodyGuard::EscortOffset() const {
    // Even numbers on the left, odd on the right; each further pair wider and
    // farther back.
    const float side = escort_slot % 2 == 0 ? -1.0f : 1.0f;
    // Integer division pairs the slots: 0 and 1 get ring 1, 2 and 3 get ring 2, so slot 3 stands
    // on the right at twice both distances. A negative slot falls back to ring 1.
    const float ring = 1.0f + static_cast<float>(std::max(escort_slot, 0) / 2);
    return Vec3(side * escort_side * ring, 0.0f, escort_back * ring);
}

void BodyGuard::OnCreate() {
    guard_list.push_back(this);
}

void BodyGuard::OnDestroy() {
    std::erase(guard_list, this);
}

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
    const Vec3 place = EscortOffset();
    const float s = place.x >= 0.0f ? 1.0f : -1.0f;

    // The first guard to update in a frame empties the list, so no officer pointer is kept into a
    // later frame. The world is compared too, because another world may reach the same frame
    // number.
    if (g_taken.world != &world() || g_taken.frame != world().time().frameCount()) {
        g_taken = Taken{&world(), world().time().frameCount(), {}};
    }
    const PlayerCharacter* hero = PlayerCharacter::Get();
    const Police* officer =
        Nearest::Within(Police::police_list, p, kSearchRange,
                        [](const Police& o, float) { return !o.death && !IsTaken(o); });
    if (!officer) {
        officer = Police::GetNearest(p, kSearchRange); // all taken: help out
    }
    Vec3 goal = p;
    if (officer) {
        g_taken.officers.push_back(officer);
        goal = officer->transform().position();
    } else if (hero) {
        goal = hero->transform().position() + math::kRight * place.x + math::kForward * place.z;
    }
    // Leaving overrides both chase and escort: the goal lies kRunOff to the side his slot is on.
    if (IsLeaving() && hero) {
        goal = hero->transform().position() + math::kRight * (kRunOff * s);
    }

    Vec3 d = goal - p;
    d.y = 0.0f;
    const float gap = glm::length(d);
    // At his goal there is nowhere to go and nothing to face.
    if (gap > 0.0f) {
        // Heading toward negative z he runs at double speed. The step is capped at the gap, so
        // with 0.1 left and a step of 0.2 he moves 0.1 and lands on the goal.
        const float v = d.z < 0.0f ? 2.0f * move_speed : move_speed;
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
    // Anything tagged Enemy counts as a kick, whether or not it has a Police component to kill.
    ++kick_count;
    if (TheAudio* audio = TheAudio::Get(); audio && !kick_audio.empty()) {
        audio->PlaySound("bodyguard", kick_audio, 0.7f, false);
    }
}

} // namespace game
