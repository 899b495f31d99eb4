/*
 * Runs a bull through one clock, distance_progress, which Update advances only while the bull is
 * active and a hero exists. Start may remove a standing bull by the level's odds, and OnTap or a
 * preset active flag sets it going. Update then turns the clock into a goal point: first a
 * shrinking gap behind the hero, then a fixed x, then a straight charge until removal. Trigger
 * contacts act apart from that clock, passing damage to officers, cars or the hero, and share
 * Strike for animation and sound.
 */
#include "game/opponents/Toro.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/LevelData.h"
#include "game/fx/ThreatMark.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/services/TheAudio.h"

#include <algorithm>

namespace game {

using engine::Vec3;
namespace math = engine::math;

namespace {
constexpr Vec3 kBack{0.0f, 0.0f, -1.0f}; // along the run
}

void Toro::OnCreate() {
    bull_list.push_back(this);
}

void Toro::OnDestroy() {
    // The list holds raw pointers, so an entry must not outlive its bull.
    std::erase(bull_list, this);
}

void Toro::Start() {
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (!active) {
        const LevelData* level = TheLevel::GetLevel();
        const float odds = level ? level->toro_appear_percent : 0.0f;
        // Without a level the odds are 0, so any draw of 0 or more removes the bull. One that is
        // already active skips the draw.
        if (engine::Services::Random().Value() >= odds) {
            world().Destroy(&gameObject());
            return;
        }
    }
    if (const PlayerCharacter* hero = PlayerCharacter::Get()) {
        move_speed = std::max(move_speed, hero->move_speed + kMinExtraSpeed);
    }
}

void Toro::OnTap() {
    if (clicked) {
        return;
    }
    active = true;
    clicked = true;
    Strike();
    if (animator) {
        animator->SetBool("Run", true);
    }
}

void Toro::Update() {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!active || !hero) {
        return;
    }
    const float dt = world().time().deltaTime();
    distance_progress += kScheduleRate * dt;

    engine::Transform& t = transform();
    const Vec3 p = t.position();
    const Vec3 h = hero->transform().position();
    const Vec3 flat_h(h.x, 0.0f, h.z);
    const Vec3 u = math::SafeNormalize(Vec3(flat_h.x - p.x, 0.0f, flat_h.z - p.z));
    // The gap stays at the full follow_distance until the clock passes 0, then shrinks: with 15,
    // it is 9.75 at 0.35 and 7.5 at 0.5.
    Vec3 chase = flat_h - u * math::Clamp01(1.0f - distance_progress) * follow_distance;
    chase.y = 0.0f;
    if (!lane_fixed && distance_progress > kLaneFixAt) {
        // Set before the mark is placed, so placement is tried once even if it yields nothing.
        // From the default start of -1 this comes after about 17 seconds, some 1.9 seconds before
        // the charge.
        lane_fixed = true;
        lane_x = p.x;
        const engine::BoxCollider* box = gameObject().GetComponent<engine::BoxCollider>();
        if (ThreatMark* mark =
                ThreatMark::Place(world(), ThreatMark::kLaneTemplate, gameObject(), lane_x,
                                  box ? box->size.x : 1.6f, kMarkLength, kMarkAhead)) {
            lane_mark = mark->WeakAs(mark);
        }
    }
    if (lane_fixed) {
        chase.x = lane_x;
    }
    // Once it is past the hero its lane is no warning any more.
    if (ThreatMark* mark = lane_mark.get(); mark && p.z < h.z - kMarkLength / 2.0f) {
        world().Destroy(&mark->gameObject());
    }
    // Measured afresh from the bull's own position each frame, so the charge never arrives and
    // move_speed alone sets its pace.
    const Vec3 goal = ended ? p + kBack * kChargeReach : chase;

    // It never turns back: a goal behind it waits until it comes past.
    const Vec3 d = goal - p;
    // Only z counts here, as kBack has no x or y; a purely sideways goal leaves the bull standing.
    const bool moves = glm::dot(d, kBack) > 0.0f;
    if (moves) {
        t.SetPosition(math::MoveTowards(p, goal, move_speed * dt));
    }
    if (animator) {
        animator->SetBool("Run", moves);
    }
    if (distance_progress > kChargeAt) {
        // Set after the move, so the charge starts on the next frame.
        ended = true;
    }
    if (distance_progress > kRemoveAt) {
        world().Destroy(&gameObject());
    }
}

void Toro::OnTriggerEnter(engine::GameObject& other) {
    if (other.CompareTag("Enemy")) {
        if (Police* officer = other.GetComponent<Police>(); officer && !officer->IsDead()) {
            officer->Kill();
            Strike();
        }
    }
    if (other.CompareTag("Car")) {
        if (PoliceCar* car = other.GetComponentInParent<PoliceCar>(); car && !car->IsExploded()) {
            car->Explode();
            Strike();
        }
    }
    if (other.CompareTag("Player")) {
        // A hero who has escaped, or a run on hold, is not fair game.
        const TheGame* game = TheGame::Get();
        // Guards the hero alone; officers and cars above are struck even then.
        if (game && game->IsPausedOrEnded()) {
            return;
        }
        PlayerCharacter* hero = other.GetComponentInParent<PlayerCharacter>();
        if (hero && !hero->IsDead()) {
            hero->TackleTry(PlayerCharacter::kKilledByBull);
            Strike();
        }
    }
}

void Toro::Strike() {
    if (animator) {
        animator->SetTrigger("Attack");
    }
    if (TheAudio* audio = TheAudio::Get(); audio && !angry_audio.empty()) {
        audio->PlaySound("bull", angry_audio, 0.8f, false);
    }
}

} // namespace game
