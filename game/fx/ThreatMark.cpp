/*
 * Place creates a mark and ties it to its threat, Start notes each shape's alpha, and Update
 * follows the hero and pulses that alpha until the threat is gone.
 */
#include "game/fx/ThreatMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/PlayerCharacter.h"

#include <cmath>
#include <numbers>

namespace game {

ThreatMark* ThreatMark::Place(engine::World& world, const char* kind, engine::GameObject& owner,
                              float x, float width, float length, float ahead) {
    engine::GameObject* o = world.Instantiate(kind, {x, kHeight, 0.0f});
    ThreatMark* mark = o ? o->GetComponent<ThreatMark>() : nullptr;
    // A template without a ThreatMark is destroyed again, so no stray object stays behind.
    if (!mark) {
        if (o) {
            world.Destroy(o);
        }
        return nullptr;
    }
    mark->x = x;
    mark->ahead = ahead;
    mark->threat = owner.weak();
    o->transform().SetLocalScale({width, 1.0f, length});
    // Moves it to the hero's depth at once instead of leaving it at z 0 until its first Update.
    mark->Follow();
    return mark;
}

void ThreatMark::Start() {
    peak_.clear();
    for (const engine::ShapeRenderer* s : shapes) {
        // A null shape still takes a slot, keeping both lists in step.
        peak_.push_back(s ? s->colour.a : 0.0f);
    }
}

void ThreatMark::Follow() {
    engine::Transform& t = transform();
    const PlayerCharacter* hero = PlayerCharacter::Get();
    const float z = hero ? hero->transform().position().z - ahead : t.position().z;
    t.SetPosition({x, kHeight, z});
    t.SetRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void ThreatMark::Update() {
    if (!threat) {
        world().Destroy(&gameObject());
        return;
    }
    Follow();
    // On scaled time: a paused run holds its marks as they are.
    clock_ += world().time().deltaTime();
    // Starts at 1 and reaches 0 after 0.125 s, taking the share from 1 down to 0.45.
    const float wave =
        0.5f + 0.5f * std::cos(clock_ * kPulseRate * 2.0f * std::numbers::pi_v<float>);
    const float share = kPulseLow + (1.0f - kPulseLow) * wave;
    for (size_t i = 0; i < shapes.size() && i < peak_.size(); ++i) {
        if (shapes[i]) {
            shapes[i]->colour.a = peak_[i] * share;
        }
    }
}

} // namespace game
