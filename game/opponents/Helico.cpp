#include "game/opponents/Helico.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/fx/ThreatMark.h"
#include "game/opponents/Missile.h"
#include "game/services/TheAudio.h"

#include <algorithm>

namespace game {

using engine::Quat;
using engine::Vec3;
namespace math = engine::math;

namespace {
constexpr const char* kChannel = "helicopter";
constexpr float kFollowRate = 10.0f;
constexpr float kGunnerTurnRate = 4.0f;

void Play(const std::string& clip, float volume) {
    if (TheAudio* audio = TheAudio::Get(); audio && !clip.empty()) {
        audio->PlaySound(kChannel, clip, volume, true);
    }
}
} // namespace

void Helico::OnCreate() {
    Claim();
}

void Helico::OnDestroy() {
    // A later scene without a helicopter must not find this one.
    Release();
}

void Helico::Start() {
    engine::Transform& t = transform();
    start_pos = t.position();
    const PlayerCharacter* hero = PlayerCharacter::Get();
    const Vec3 h = hero ? hero->transform().position() : Vec3(0.0f);
    start_offset = Vec3(start_pos.x - h.x, start_pos.y - h.y, follow_dist);
    wave_timer = 0.0f;
    t.SetPosition(start_pos + math::kUp * kLift);
    if (hero) {
        move_speed = hero->move_speed + 2.0f;
    }
    if (const LevelData* level = TheLevel::GetLevel()) {
        shoot_interval = level->helicopter_shoot_interval;
        wave_duration = level->helicopter_wave_duration;
        wave_interval = level->helicopter_wave_interval;
        wave_interval_dec = level->helicopter_wave_interval_dec;
    }
}

void Helico::Update() {
    const float dt = world().time().deltaTime();
    if (is_dead) {
        // The wreck sinks back to its start height, wherever the run is.
        engine::Transform& t = transform();
        const Vec3 p = t.position();
        t.SetPosition(math::MoveTowards(p, Vec3(p.x, start_pos.y, p.z), kSinkSpeed * dt));
        return;
    }
    const TheGame* game = TheGame::Get();
    if ((game && game->IsPausedOrEnded()) || !PlayerCharacter::Get()) {
        return;
    }
    Follow(dt);
    AimGunner(dt);
    AdvanceWaves(dt);
}

void Helico::Follow(float dt) {
    const Vec3 base = PlayerCharacter::Get()->transform().position() + start_offset;
    Vec3 goal(side, base.y, base.z);
    if (!is_active) {
        goal += math::kRight * side * kWaitAside + math::kUp * kWaitAbove;
    }
    current_targ = math::Lerp(current_targ, goal, std::min(1.0f, kFollowRate * dt));
    engine::Transform& t = transform();
    t.SetPosition(math::MoveTowards(t.position(), current_targ, move_speed * dt));
}

void Helico::AimGunner(float dt) {
    if (!helico_guy) {
        return;
    }
    engine::Transform& gunner = helico_guy->transform();
    const Vec3 target = PlayerCharacter::Get()->transform().position() + math::kUp;
    Vec3 d = target - gunner.position();
    d.y = 0.0f;
    const Quat look = math::LookRotation(math::SafeNormalize(d), transform().up());
    gunner.SetRotation(math::Slerp(gunner.rotation(), look, kGunnerTurnRate * dt));
    // He turns on his seat, never tilts out of it.
    const Vec3 e = gunner.localEulerAngles();
    gunner.SetLocalEulerAngles({0.0f, e.y, 0.0f});
}

void Helico::AdvanceWaves(float dt) {
    wave_timer += dt;
    const TheGame* game = TheGame::Get();
    const bool jet = game && game->IsJetMode();
    if (is_active) {
        shoot_timer += dt;
        if (shoot_timer > shoot_interval) {
            shoot_timer = 0.0f;
            Shoot();
        }
        if (wave_timer > wave_duration || jet) {
            wave_timer = 0.0f;
            is_active = false;
            side = engine::Services::Random().Range(-1.0f, 1.0f) < 0.0f ? -1.0f : 1.0f;
            wave_interval = std::max(wave_interval - wave_interval_dec, kMinInterval);
        }
        return;
    }
    const LevelData* level = TheLevel::GetLevel();
    if (level && level->helicopter_on && wave_timer > wave_interval) {
        is_active = true;
        wave_timer = 0.0f;
        shoot_timer = 0.0f;
    }
}

bool Helico::MayLaunch() const {
    const TheGame* game = TheGame::Get();
    return !is_dead && !(game && (game->ended || game->IsJetMode()));
}

void Helico::Shoot() {
    if (!MayLaunch()) {
        return;
    }
    StartRoutine(ShootRoutine());
}

engine::Routine Helico::ShootRoutine() {
    if (helico_guy) {
        helico_guy->SetTrigger("Shoot");
    }
    // The lane is chosen as the gunner takes aim, and shown at once: the
    // player gets the aim's half second on top of the flight to steer off it.
    // The missile is made then, held out of the world until it leaves. A
    // level that introduces the helicopter gives its first shot time to read.
    const LevelData* level = TheLevel::GetLevel();
    const bool gentle = shots_fired == 0 && level && !level->helicopter_hint.empty();
    ++shots_fired;
    const PlayerCharacter* hero = PlayerCharacter::Get();
    engine::GameObject* made = missile_prefab.empty()
                                   ? nullptr
                                   : world().Instantiate(missile_prefab, transform().position());
    engine::Weak<engine::GameObject> held = made ? made->weak() : nullptr;
    if (made) {
        made->SetActive(false);
        if (Missile* missile = made->GetComponent<Missile>()) {
            missile->lane_chosen = true;
            if (gentle) {
                missile->extra_speed = Missile::kGentleExtraSpeed;
            }
            missile->target_pos.x = Missile::LaneFor(hero ? hero->transform().position().x : 0.0f);
            const float across = 2.0f * missile->GroundReach();
            if (ThreatMark* m = ThreatMark::Place(world(), ThreatMark::kBurstTemplate, *made,
                                                  missile->target_pos.x, across, across, 0.0f)) {
                missile->mark = m->WeakAs(m);
            }
        }
    }
    co_await engine::WaitSeconds{gentle ? kGentleLaunchDelay : kLaunchDelay};
    engine::GameObject* missile = held.get();
    if (!missile) {
        co_return;
    }
    if (!MayLaunch()) {
        world().Destroy(missile); // its mark goes with it
        co_return;
    }
    const engine::Transform* root = missile_root.get();
    missile->transform().SetPosition(root ? root->position() : transform().position());
    missile->SetActive(true);
    Play(shoot_audio, 0.7f);
}

void Helico::OnTriggerEnter(engine::GameObject& other) {
    if (other.CompareTag("Car")) {
        Kill();
    }
}

void Helico::Kill() {
    if (is_dead) {
        return;
    }
    is_active = false;
    is_dead = true;
    if (helico) {
        helico->SetTrigger("Death");
    }
    Play(death_audio, 0.9f);
    StartRoutine(WreckRoutine());
}

engine::Routine Helico::WreckRoutine() {
    for (int i = 0; i < kWreckBlasts; ++i) {
        const GameData* data = GameData::Get();
        if (data && !data->explosion_prefab.empty()) {
            const Vec3 at = helico ? helico->transform().position() : transform().position();
            world().Instantiate(data->explosion_prefab, at, Quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        co_await engine::WaitSeconds{kWreckStep};
    }
}

} // namespace game
