/*
 * Rolls an object along a direction fixed once in Start and destroys it when its time is up.
 * Contacts kill officers and burst boxes, while a car switches Update to the flung velocity for
 * the rest of its life.
 */
#include "game/abilities/Barrel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/abilities/LootBox.h"
#include "game/opponents/Police.h"

namespace game {

using engine::Vec3;
namespace math = engine::math;

void Barrel::Start() {
    animator = gameObject().GetComponent<engine::Animator>();
    if (const engine::GameObject* t = target.get()) {
        const Vec3 to = t->transform().position() - transform().position();
        // A target takes precedence over throw_dir. Height is dropped before normalizing, so it
        // costs no ground speed: an offset of (3, 5, 4) gives (0.6, 0, 0.8).
        dir = math::SafeNormalize(Vec3(to.x, 0.0f, to.z));
    } else {
        // Only the ground part of the throw counts; straight up rolls nowhere.
        throw_dir.y = 0.0f;
        dir = math::SafeNormalize(throw_dir);
    }
}

void Barrel::Update() {
    const float dt = world().time().deltaTime();
    const Vec3 v = bounce ? kFlungVelocity : dir * move_speed;
    transform().Translate(v * dt);
    timer += dt;
    if (timer > kLifeSeconds) {
        world().Destroy(&gameObject());
    }
}

void Barrel::OnTriggerEnter(engine::GameObject& other) {
    if (other.CompareTag("Enemy")) {
        if (Police* officer = other.GetComponent<Police>()) {
            officer->Kill();
        }
    }
    if (other.CompareTag("Car")) {
        Bounce();
    }
    if (other.CompareTag("LootBox")) {
        if (LootBox* box = other.GetComponent<LootBox>()) {
            box->Explode();
        }
    }
}

void Barrel::Bounce() {
    bounce = true;
    if (animator) {
        animator->SetEnabled(false);
    }
}

} // namespace game
