#include "game/opponents/Police.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/core/Nearest.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"
#include "game/data/AbilityType.h"
#include "game/opponents/LureQuery.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

#include <algorithm>

namespace game {

using engine::Vec3;
namespace math = engine::math;

namespace {
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr Vec3 kBack{0.0f, 0.0f, -1.0f}; // the run's direction of travel
// A car throws the officer it runs into along its own way.
constexpr Vec3 kCarPush = kBack * 20.0f + kUp * 5.0f;
constexpr float kPushDecay = 10.0f; // units/s lost by the push drift each second
constexpr float kLureReach = 1.0f;  // he dives onto a donut this close
} // namespace

void Police::OnCreate() {
    police_list.push_back(this);
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    rigid = gameObject().GetComponent<engine::Rigidbody>();
    collide = gameObject().GetComponent<engine::Collider>();
    distance_progress = -0.5f;
    if (animator) {
        animator->SetSpeed(anim_speed);
        animator->SetInteger("Random", engine::Services::Random().Range(0, 4));
    }
    if (auto* neutral = head_neutral.get()) {
        if (auto* h = head_shout.get()) {
            h->SetActive(false);
        }
        if (auto* h = head_death.get()) {
            h->SetActive(false);
        }
        neutral->SetActive(true);
    }
}

void Police::OnDestroy() {
    std::erase(police_list, this);
}

float Police::ScheduleRate() {
    const TheGame* game = TheGame::Get();
    if (game && game->HasAbility(AbilityType::CarVehicle)) {
        return 0.07f;
    }
    if (game &&
        (game->HasAbility(AbilityType::RunFast) || game->HasAbility(AbilityType::ScooterVehicle))) {
        return 0.09f;
    }
    return 0.11f;
}

void Police::Update() {
    const float dt = world().time().deltaTime();

    // The drift of a push runs whatever else happens, so a thrown officer keeps
    // flying while the run is paused or over. Most were never pushed.
    if (push_velocity != Vec3(0.0f)) {
        transform().Translate(push_velocity * dt);
        push_velocity = math::MoveTowards(push_velocity, Vec3(0.0f), kPushDecay * dt);
    }

    if (IsFar()) {
        world().Destroy(&gameObject());
        return;
    }
    const TheGame* game = TheGame::Get();
    PlayerCharacter* hero = PlayerCharacter::Get();
    if (death || !hero || !game || game->paused || game->ended) {
        return;
    }

    distance_progress += ScheduleRate() * dt;

    const Vec3 h = hero->transform().position();
    const Vec3 p = transform().position();
    // The chase point always lies behind the hero, even for an officer who got
    // ahead of him: the z part of the direction is never positive.
    const Vec3 d = math::SafeNormalize(Vec3(h.x - p.x, 0.0f, -std::abs(h.z - p.z)));

    if (engine::Transform* lure = LureQuery::GetNearestActive(p)) {
        const Vec3 at = lure->position();
        MoveToTarget(at, move_speed_lure);
        if (math::Distance(transform().position(), at) < kLureReach) {
            KillTackle(false);
        }
    } else {
        const Vec3 target =
            Vec3(h.x, 0.0f, h.z) - d * math::Clamp01(1.0f - distance_progress) * follow_distance;
        MoveFrom(p, target, move_speed); // nothing has moved him since `p` was read
    }

    // Diving onto a donut put him down already; only an officer still up may
    // spend one of the hero's bat lives.
    if (!death && distance_progress > 1.0f && !bat) {
        if (hero->bat_lives >= 1) {
            bat = true;
            hero->UseBat(this);
        } else {
            KillTackle(!is_river_level);
        }
    }

    // Once his schedule passes 0 he shouts as he closes in.
    if (distance_progress > 0.0f) {
        if (auto* neutral = head_neutral.get(); neutral && neutral->activeSelf()) {
            neutral->SetActive(false);
            if (auto* shout = head_shout.get()) {
                shout->SetActive(true);
            }
        }
    }
}

void Police::MoveToTarget(const Vec3& target, float speed) {
    MoveFrom(transform().position(), target, speed);
}

void Police::MoveFrom(const Vec3& from, const Vec3& target, float speed) {
    const float dt = world().time().deltaTime();
    const Vec3 o = target - from;
    // Deliberately not normalised: the step is proportional to the gap, so the
    // gains above are not speeds.
    Vec3 to = from + o * std::min(glm::length(o), speed * dt);
    if (is_river_level && to.x > kRiverLeft && to.x < kRiverRight) {
        to.x = from.x < 0.0f ? kRiverLeft : kRiverRight;
    }
    transform().SetPosition(to);
}

bool Police::IsFar() const {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    return death && hero &&
           math::Distance(hero->transform().position(), transform().position()) > kRemoveDistance;
}

void Police::FallDown() {
    death = true;
    gameObject().SetLayer(PhysicsLayers::kFallenOfficer);
    if (collide) {
        collide->SetTrigger(false);
    }
    if (rigid) {
        rigid->SetUseGravity(true);
        rigid->SetKinematic(false);
    }
}

void Police::KillTackle(bool damage_player) {
    if (death) {
        return;
    }
    if (animator) {
        animator->SetTrigger("Tackle");
    }
    FallDown();
    if (head_neutral.get()) {
        head_neutral->SetActive(false);
        if (auto* h = head_death.get()) {
            h->SetActive(false);
        }
        if (auto* h = head_shout.get()) {
            h->SetActive(true);
        }
    }
    if (damage_player) {
        Invoke("AfterTackle", 0.4f, [this] { AfterTackle(); });
    }
    Invoke("AfterTackleDust", 1.0f, [this] { AfterTackleDust(); });
}

void Police::AfterTackle() {
    if (PlayerCharacter* hero = PlayerCharacter::Get()) {
        if (!tackle_fx.empty()) {
            const Vec3 at = glm::mix(transform().position(), hero->transform().position(), 0.5f);
            world().Instantiate(tackle_fx, at, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        if (TheCamera* camera = TheCamera::Get()) {
            camera->Impact(1.5f, 0.3f, 0.07f);
        }
        Vibration::TriggerMediumImpact();
        hero->TackleTry();
    }
}

void Police::AfterTackleDust() {
    if (const engine::Transform* bone = center_bone.get()) {
        SpawnDust(bone->position());
    }
}

void Police::SpawnDust(const Vec3& at) {
    if (!dust_prefab.empty()) {
        world().Instantiate(dust_prefab, at, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void Police::Kill() {
    if (death) {
        return;
    }
    if (TheGame* game = TheGame::Get(); game && !game->ended) {
        ++game->takedowns;
    }
    if (animator) {
        animator->SetTrigger("Death");
    }
    FallDown();
    if (head_neutral.get()) {
        head_neutral->SetActive(false);
        if (auto* h = head_shout.get()) {
            h->SetActive(false);
        }
        if (auto* h = head_death.get()) {
            h->SetActive(true);
        }
    }
    // An officer authored without cries falls silently rather than drawing from
    // an empty list; the content checker reports such a template.
    if (!death_audio.empty()) {
        const int pick = engine::Services::Random().Range(0, static_cast<int>(death_audio.size()));
        if (TheAudio* audio = TheAudio::Get()) {
            audio->PlaySound("enemy", death_audio[static_cast<size_t>(pick)], 0.5f, false);
        }
    }
}

void Police::Push(const Vec3& vector) {
    if (rigid) {
        rigid->AddForce(vector, engine::ForceMode::VelocityChange);
    }
    push_velocity += vector;
}

void Police::Explode(const Vec3& source) {
    gameObject().SetLayer(PhysicsLayers::kFallenOfficer);
    if (collide) {
        collide->SetTrigger(false);
    }
    if (rigid) {
        rigid->SetKinematic(false);
        rigid->SetUseGravity(true);
        const float k = engine::Services::Random().Range(1.0f, 2.0f);
        const Vec3 away = math::SafeNormalize(transform().position() - source);
        rigid->AddForce((kUp * 10.0f + kBack * 4.0f) * k + away, engine::ForceMode::VelocityChange);
    }
}

void Police::OnTriggerEnter(engine::GameObject& other) {
    if (!death && other.CompareTag("Car")) {
        Kill();
        Push(kCarPush);
    }
}

void Police::OnContact(engine::GameObject& other) {
    if (death && other.CompareTag("Floor")) {
        if (const engine::Transform* bone = center_bone.get()) {
            const Vec3 c = bone->position();
            SpawnDust(Vec3(c.x, 0.0f, c.z));
        }
    }
}

void Police::ExplodeInRange(const Vec3& pos, float range) {
    // Kill and Explode leave the list as it is, so the walk is safe.
    for (Police* p : police_list) {
        if (!p->death && math::Distance(p->transform().position(), pos) < range) {
            p->Kill();
            p->Explode(pos);
        }
    }
}

Police* Police::GetNearest(const Vec3& pos, float range) {
    return Nearest::Within(police_list, pos, range,
                           [](const Police& p, float) { return !p.death; });
}

bool Police::AnyWithin(const Vec3& pos, float range) {
    for (const Police* p : police_list) {
        if (!p->death && math::Distance(p->transform().position(), pos) < range) {
            return true;
        }
    }
    return false;
}

Police* Police::GetNearestVisible(const Vec3& pos, float radius, float range) {
    return Nearest::Within(police_list, pos, range, [radius](const Police& p, float) {
        return !p.death && std::abs(p.transform().position().x) < radius;
    });
}

} // namespace game
