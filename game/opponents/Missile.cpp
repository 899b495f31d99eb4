/*
 * Flies a missile down a lane fixed at launch and bursts it on arrival or on touch. Start settles
 * the lane, height and speed, and makes sure the ground is marked; Update then closes on a goal
 * whose depth is read afresh from the hero each frame. Both endings go through Explode, whose
 * `exploded` flag lets the blast happen once.
 */
#include "game/opponents/Missile.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/abilities/LootBox.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/fx/ThreatMark.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/services/TheAudio.h"

#include <cmath>

namespace game {

using engine::Vec3;
namespace math = engine::math;

void Missile::Start() {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero) {
        return;
    }
    // Saved first because the next assignment overwrites all of target_pos, including a lane the
    // launcher has already shown to the player.
    const float lane = target_pos.x;
    target_pos = hero->transform().position() + math::kUp * kAimHeight;
    target_pos.x = lane_chosen ? lane : LaneFor(target_pos.x);
    move_speed = hero->move_speed + extra_speed;
    if (!mark) {
        const float across = 2.0f * GroundReach();
        if (ThreatMark* m = ThreatMark::Place(world(), ThreatMark::kBurstTemplate, gameObject(),
                                              target_pos.x, across, across, 0.0f)) {
            mark = m->WeakAs(m);
        }
    }
}

// With a range of 3 and an aim height of 1 this gives sqrt(9 - 1), about 2.83, so the mark is
// about 5.66 across. A range no greater than the aim height gives 0, not the root of a negative
// number.
float Missile::GroundReach() const {
    // The blast is measured from the aim point, above the hero's feet.
    const float r2 = explode_range * explode_range - kAimHeight * kAimHeight;
    return r2 > 0.0f ? std::sqrt(r2) : 0.0f;
}

void Missile::Update() {
    const TheGame* game = TheGame::Get();
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if ((game && game->IsPausedOrEnded()) || !hero || exploded) {
        return;
    }
    engine::Transform& t = transform();
    const Vec3 goal(target_pos.x, target_pos.y, hero->transform().position().z);
    const Vec3 from = t.position();
    t.SetPosition(math::MoveTowards(from, goal, move_speed * world().time().deltaTime()));
    // A frame without movement gives no direction to face, so the old rotation stays.
    if (t.position() != from) {
        t.SetRotation(math::LookRotation(t.position() - from));
    }
    if (t.position().y < kArrival || math::Distance(t.position(), goal) < kArrival) {
        Explode();
    }
}

void Missile::Explode() {
    if (exploded) {
        return;
    }
    exploded = true;
    const Vec3 p = transform().position();
    if (!explosion.empty()) {
        world().Instantiate(explosion, p, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (TheAudio* audio = TheAudio::Get(); audio && !explode_audio.empty()) {
        audio->PlaySound("missile", explode_audio, 0.9f, true);
    }
    world().Destroy(&gameObject());
    if (PlayerCharacter* hero = PlayerCharacter::Get()) {
        if (math::Distance(hero->transform().position(), p) < explode_range) {
            hero->Kill(PlayerCharacter::kKilledByMissile);
        }
    }
    Police::ExplodeInRange(p, kSplashRange);
    LootBox::ExplodeInRange(p, kSplashRange);
}

void Missile::OnTriggerEnter(engine::GameObject& other) {
    if (exploded) {
        return;
    }
    if (PlayerCharacter* hero = other.GetComponentInParent<PlayerCharacter>()) {
        Explode();
        // A touch kills whatever the distance, while Explode measures from the missile's position
        // to the hero's.
        hero->Kill(PlayerCharacter::kKilledByMissile);
        return;
    }
    const Police* officer = other.GetComponentInParent<Police>();
    // Fallen officers, like burst cars below, don't set it off; it flies on.
    if (officer && !officer->IsDead()) {
        Explode();
        return;
    }
    const PoliceCar* car = other.GetComponentInParent<PoliceCar>();
    if (car && !car->IsExploded()) {
        Explode();
    }
}

} // namespace game
