#include "game/opponents/PoliceCar.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Nearest.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"
#include "game/data/GameData.h"
#include "game/fx/ThreatMark.h"
#include "game/opponents/PoliceOnCar.h"
#include "game/services/Vibration.h"

#include <algorithm>

namespace game {

using engine::Vec3;
namespace math = engine::math;

void PoliceCar::OnCreate() {
    car_list.push_back(this);
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (PoliceOnCar* rider = gameObject().GetComponentInChildren<PoliceOnCar>(true)) {
        police = rider->WeakAs(rider);
    }
}

void PoliceCar::OnDestroy() {
    std::erase(car_list, this);
}

bool PoliceCar::IsFar() const {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero) {
        return false;
    }
    const Vec3 h = hero->transform().position();
    const Vec3 p = transform().position();
    // A car still behind the hero is never removed: it is yet to come past him.
    return math::Distance(h, p) > kRemoveDistance && (exploded || p.z < h.z);
}

void PoliceCar::Update() {
    if (IsFar()) {
        world().Destroy(&gameObject());
        return;
    }
    PlayerCharacter* hero = PlayerCharacter::Get();
    if (exploded || !hero) {
        if (ThreatMark* mark = lane_mark.get()) {
            world().Destroy(&mark->gameObject());
        }
        return;
    }
    MarkLane();
    const TheGame* game = TheGame::Get();
    const bool run_live = game && !game->paused && !game->ended;
    // Cars that have passed the hero drive on regardless, so a pause never
    // leaves one parked in front of him.
    const bool ahead = transform().position().z < hero->transform().position().z;
    if (!run_live && !ahead) {
        return;
    }
    transform().Translate(Vec3(0.0f, 0.0f, -1.0f) * move_speed * world().time().deltaTime());
    if (math::Distance(hero->transform().position(), transform().position()) < kRiderJumpDistance) {
        DropOfficer();
        if (PoliceOnCar* rider = police.get()) {
            rider->Jump();
        }
    }
}

bool PoliceCar::IsAboutToPass() const {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero) {
        return false;
    }
    const engine::BoxCollider* box = gameObject().GetComponent<engine::BoxCollider>();
    const float half = box ? box->size.z / 2.0f : 0.0f;
    const float h = hero->transform().position().z;
    const float z = transform().position().z;
    if (z + half < h) {
        return false; // gone past
    }
    const float gap = z - half - h;
    const float closing = move_speed - hero->move_speed;
    return gap <= 0.0f || (closing > 0.0f && gap < closing * kWarnSeconds);
}

void PoliceCar::MarkLane() {
    const TheGame* game = TheGame::Get();
    const bool warn = IsAboutToPass() && !(game && game->ended);
    ThreatMark* mark = lane_mark.get();
    if (warn && !lane_marked) {
        lane_marked = true;
        const engine::BoxCollider* box = gameObject().GetComponent<engine::BoxCollider>();
        mark = ThreatMark::Place(world(), ThreatMark::kLaneTemplate, gameObject(),
                                 transform().position().x, box ? box->size.x : 2.0f, kMarkLength,
                                 kMarkAhead);
        if (mark) {
            lane_mark = mark->WeakAs(mark);
        }
    } else if (!warn && mark) {
        world().Destroy(&mark->gameObject());
    }
}

void PoliceCar::DropOfficer() {
    if (dropped || drop_prefab.empty()) {
        return;
    }
    dropped = true;
    // He gets out on the ground at the rider's seat, the car's side (or at
    // the car, when its rider has already gone after a donut), and runs from
    // there as any officer does.
    const PoliceOnCar* rider = police.get();
    const Vec3 at =
        rider && !rider->jumped ? rider->transform().position() : transform().position();
    world().Instantiate(drop_prefab, Vec3(at.x, 0.0f, at.z));
}

void PoliceCar::SwitchOffRider() {
    // Only a rider still aboard goes with his car; one who jumped lies on his own.
    PoliceOnCar* rider = police.get();
    if (rider && !rider->jumped) {
        rider->SetEnabled(false);
    }
}

void PoliceCar::Explode() {
    if (exploded) {
        return;
    }
    exploded = true;
    if (TheGame* game = TheGame::Get(); game && !game->ended) {
        ++game->takedowns;
    }
    SwitchOffRider();
    if (animator) {
        animator->SetTrigger("Explode");
    }
    if (TheCamera* camera = TheCamera::Get()) {
        camera->Impact(4.0f, 0.5f, 0.08f);
    }
    Vibration::TriggerHeavyImpact();
}

void PoliceCar::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Ramp")) {
        return;
    }
    // A wreck still flies: the ramp needs no live car.
    exploded = true;
    SwitchOffRider();
    if (animator) {
        animator->SetTrigger("FlyUp");
    }
    // One burst per car, however many ramp volumes it crosses on the way up;
    // the fling itself is a big moment, held for an instant before it flies.
    if (!IsInvoking("FlyUpAfter")) {
        Invoke("FlyUpAfter", kFlyUpSeconds, [this] { FlyUpAfter(); });
        if (TheCamera* camera = TheCamera::Get()) {
            camera->Impact(3.0f, 0.4f, 0.06f);
        }
        Vibration::TriggerMediumImpact();
    }
}

void PoliceCar::FlyUpAfter() {
    const GameData* data = GameData::Get();
    if (data && !data->explosion_prefab.empty()) {
        const Vec3 at = animator ? animator->transform().position() : transform().position();
        world().Instantiate(data->explosion_prefab, at, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    world().Destroy(&gameObject());
}

void PoliceCar::ExplodeInRange(const Vec3& pos, float range) {
    // Explode leaves the list as it is, so the walk is safe.
    for (PoliceCar* car : car_list) {
        if (!car->exploded && math::Distance(car->transform().position(), pos) < range) {
            car->Explode();
        }
    }
}

PoliceCar* PoliceCar::GetNearest(const Vec3& pos, float range) {
    return Nearest::Within(car_list, pos, range,
                           [](const PoliceCar& car, float) { return !car.exploded; });
}

} // namespace game
