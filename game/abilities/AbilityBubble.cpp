#include "game/abilities/AbilityBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/opponents/Helico.h"

namespace game {

using engine::Vec3;

namespace {
Helico* LiveHelicopter() {
    Helico* helico = Helico::Get();
    return helico && !helico->is_dead ? helico : nullptr;
}
} // namespace

bool AbilityBubble::HasWorth() const {
    switch (effect) {
    case BubbleEffect::Money:
        return value > 0 || !ability_prefab.empty();
    case BubbleEffect::Helico:
        return LiveHelicopter() || !ability_prefab.empty();
    default:
        return !ability_prefab.empty();
    }
}

void AbilityBubble::OnCreate() {
    // Gone at the end of the frame that made it, before it is ever drawn.
    if (!HasWorth()) {
        world().Destroy(&gameObject());
    }
}

void AbilityBubble::Update() {
    const TheGame* game = TheGame::Get();
    if (game && (game->paused || game->ended)) {
        return;
    }
    timer += world().time().deltaTime();
    if (timer > kArrowSeconds) {
        if (engine::GameObject* a = arrow.get()) {
            a->SetActive(false);
        }
    }
    if (timer > kLifeSeconds) {
        world().Destroy(&gameObject());
    }
}

void AbilityBubble::OnTap() {
    PopBubble();
}

void AbilityBubble::PopBubble() {
    if (poped || gameObject().destroyed()) {
        return;
    }
    poped = true;
    for (engine::GameObject* part : {bubble.get(), arrow.get()}) {
        if (part) {
            part->SetActive(false);
        }
    }
    TheGame* game = TheGame::Get();
    if (effect == BubbleEffect::Money && game) {
        game->AddCash(value);
    }
    const Vec3 p = transform().position();
    if (!pop_fx.empty()) {
        world().Instantiate(pop_fx, p, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (game && game->ended) {
        return;
    }

    // A run has one helicopter in the air at most: the one that flies is shot
    // down. A wreck does not count, and a new one takes over the scene.
    if (effect == BubbleEffect::Helico) {
        if (Helico* helico = LiveHelicopter()) {
            helico->Kill();
            world().Notify("bubble", "helicopter down");
            return;
        }
    }
    Vec3 release(p.x, 0.0f, p.z); // on the ground under the bubble
    if (effect == BubbleEffect::Jet || effect == BubbleEffect::Helico) {
        // One flying bonus at a time: none while the jet is up.
        if (game && game->IsJetMode()) {
            return;
        }
        const PlayerCharacter* hero = PlayerCharacter::Get();
        const float z = hero ? hero->transform().position().z : p.z;
        release = Vec3(0.0f, kFlyInHeight, z + kFlyInBehind);
    }
    if (!ability_prefab.empty()) {
        world().Instantiate(ability_prefab, release);
    }
}

} // namespace game
