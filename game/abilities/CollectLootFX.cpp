/*
 * Chases a point one unit above the hero and, on arrival, credits its loot, spawns its effects and
 * destroys itself.
 */
#include "game/abilities/CollectLootFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"

namespace game {

using engine::Vec3;
namespace math = engine::math;

void CollectLootFX::Credit(LootType type, int32_t value) {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    // Only a dead hero blocks the credit; with no hero at all it still goes through.
    if (hero && hero->IsDead()) {
        return;
    }
    if (TheGame* game = TheGame::Get()) {
        game->GainLoot(type, value);
    }
}

void CollectLootFX::Update() {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero || gameObject().destroyed()) {
        return;
    }
    const Vec3 goal = hero->transform().position() + Vec3(0.0f, 1.0f, 0.0f);
    // MoveTowards stops at the goal instead of overshooting, so even a long frame ends within the
    // arrival distance.
    transform().SetPosition(
        math::MoveTowards(transform().position(), goal, move_speed * world().time().deltaTime()));
    if (math::Distance(transform().position(), goal) < kArriveDistance) {
        Credit(type, value);
        const Vec3 p = transform().position();
        for (const std::string* fx : {&collect_fx, &collect_fx2}) {
            if (!fx->empty()) {
                world().Instantiate(*fx, p);
            }
        }
        world().Destroy(&gameObject());
    }
}

} // namespace game
