/*
 * Schedules the destruction of its own object, `lifetime` seconds ahead, when it starts.
 */
#include "game/fx/SpawnFX.h"

#include "engine/core/World.h"

namespace game {

void SpawnFX::Start() {
    world().Destroy(&gameObject(), lifetime);
}

} // namespace game
