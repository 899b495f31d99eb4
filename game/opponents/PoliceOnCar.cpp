/*
 * Runs the rider in two phases split by `jumped`: aboard, he turns to face the hero or an active
 * lure; after Jump he is off the car and, half a second later, handed to physics. Jump comes from
 * Update for a lure or from PoliceCar once the hero is close, whichever is first. Touching the
 * floor then raises dust under his centre bone.
 */
#include "game/opponents/PoliceOnCar.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/PlayerCharacter.h"
#include "game/opponents/LureQuery.h"

namespace game {

using engine::Vec3;
namespace math = engine::math;

void PoliceOnCar::Start() {
    animator = gameObject().GetComponent<engine::Animator>();
    rigid = gameObject().GetComponent<engine::Rigidbody>();
    if (animator) {
        animator->SetSpeed(anim_speed);
    }
}

void PoliceOnCar::Update() {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (jumped) {
        // Off the car he is scenery; clear him away once the hero is far off,
        // as with a fallen officer, so riders do not pile up along a long run.
        if (hero && math::Distance(hero->transform().position(), transform().position()) >
                        kRemoveDistance) {
            world().Destroy(&gameObject());
        }
        return;
    }
    const Vec3 p = transform().position();
    if (hero) {
        LookAlong(hero->transform().position() - p);
    }
    // Comes after the turn to the hero, so the lure's direction is the one he leaves with.
    if (const engine::Transform* lure = LureQuery::GetNearestActive(p)) {
        LookAlong(lure->position() - p);
        Jump();
    }
}

void PoliceOnCar::LookAlong(const Vec3& direction) {
    if (glm::length(direction) > math::kEpsilon) {
        transform().SetRotation(math::LookRotation(direction, math::kUp));
    }
}

// Keeps the heading and drops pitch and roll, which LookAlong brings in when its target stands
// higher or lower than he does.
void PoliceOnCar::Level() {
    const Vec3 e = transform().eulerAngles();
    transform().SetEulerAngles(Vec3(0.0f, e.y, 0.0f));
}

void PoliceOnCar::Jump() {
    // PoliceCar asks again on every frame it is in range, so repeats must not schedule another
    // AfterJump.
    if (jumped) {
        return;
    }
    jumped = true;
    if (animator) {
        animator->SetTrigger("Jump");
    }
    transform().SetParent(nullptr, true);
    Invoke("AfterJump", kFallDelay, [this] { AfterJump(); });
    Level();
}

void PoliceOnCar::AfterJump() {
    if (rigid) {
        rigid->SetKinematic(false);
        rigid->SetUseGravity(true);
    }
    Level();
}

void PoliceOnCar::OnContact(engine::GameObject& other) {
    if (other.CompareTag("Floor") && !dust_prefab.empty()) {
        if (const engine::Transform* bone = center_bone.get()) {
            const Vec3 c = bone->position();
            world().Instantiate(dust_prefab, Vec3(c.x, 0.0f, c.z),
                                engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
}

} // namespace game
