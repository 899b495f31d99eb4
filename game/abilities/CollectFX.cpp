/*
 * Books its own removal at the start, then copies the hero's position each frame, staying put when
 * there is none.
 */
#include "game/abilities/CollectFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"

namespace game {

void CollectFX::Start() {
    world().Destroy(&gameObject(), kLifeSeconds);
}

void CollectFX::Update() {
    if (const PlayerCharacter* hero = PlayerCharacter::Get()) {
        transform().SetPosition(hero->transform().position());
    }
}

} // namespace game
