#include "game/fx/CarHorizon.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"

namespace game {

void CarHorizon::Update() {
    engine::Transform& t = transform();
    // The hero runs toward smaller z: a car with a smaller z is still ahead of him.
    if (const PlayerCharacter* hero = PlayerCharacter::Get()) {
        if (t.position().z < hero->transform().position().z) {
            moving = true;
        }
    }
    if (moving) {
        t.SetPosition(t.position() + t.forward() * move_speed * world().time().deltaTime());
    }
}

} // namespace game
