/*
 * Moves the bomb along its direction each frame until it sinks below the burst height, then swaps
 * it for an effect and passes the damage to Blast.
 */
#include "game/abilities/MissileBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/abilities/Blast.h"
#include "game/core/TheGame.h"

namespace game {

using engine::Vec3;

void MissileBomb::Update() {
    const TheGame* game = TheGame::Get();
    if ((game && (game->paused || game->ended)) || gameObject().destroyed()) {
        return;
    }
    // Normalising leaves the speed to move_speed alone, however long throw_dir is.
    transform().Translate(engine::math::SafeNormalize(throw_dir) * move_speed *
                          world().time().deltaTime());
    if (transform().position().y < kBurstHeight) {
        Explode();
    }
}

void MissileBomb::Explode() {
    // Keeps a second call from setting off another blast.
    if (gameObject().destroyed()) {
        return;
    }
    const Vec3 p = transform().position();
    if (!explode_fx.empty()) {
        world().Instantiate(explode_fx, p, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    world().Destroy(&gameObject());
    Blast::ApplyBoxesBeforeCars(p, explode_range, kCarReach);
}

} // namespace game
