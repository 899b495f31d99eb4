/*
 * Records the offset from the hero once and rebuilds the position from it each frame, so no error
 * builds up.
 */
#include "game/fx/WorldCurve.h"

#include "engine/core/Transform.h"
#include "game/core/PlayerCharacter.h"

namespace game {

void WorldCurve::Start() {
    if (const PlayerCharacter* hero = PlayerCharacter::Get()) {
        start_offset = transform().position() - hero->transform().position();
        has_offset_ = true;
    }
}

void WorldCurve::LateUpdate() {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    // A hero who appears only after Start leaves no offset recorded, and the scenery then stays
    // where it was placed.
    if (!hero || !has_offset_) {
        return;
    }
    transform().SetPosition(hero->transform().position() + start_offset);
}

} // namespace game
