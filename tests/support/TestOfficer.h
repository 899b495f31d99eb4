#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/opponents/Police.h"

// The bare officer the opponent and ability tests share: tagged "Enemy", a
// kinematic trigger capsule standing on the ground, a model child with its
// animator, and the officer behaviour. Call inside World::Build so the officer's
// creation hook sees the whole figure; `model` returns the model child for
// scenes that hang more on it.
inline game::Police* BuildTestOfficer(engine::World& world, const engine::Vec3& position,
                                      engine::GameObject** model = nullptr) {
    engine::GameObject* o = world.CreateObject("Officer");
    o->SetTag("Enemy");
    o->transform().SetPosition(position);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    o->AddComponent<engine::CapsuleCollider>(0.4f, 1.8f, engine::CapsuleCollider::Axis::Y,
                                             engine::Vec3(0.0f, 0.9f, 0.0f))
        ->SetTrigger(true);
    engine::GameObject* m = world.CreateObject("Model", o);
    m->AddComponent<engine::Animator>();
    if (model) {
        *model = m;
    }
    return o->AddComponent<game::Police>();
}
