#include "game/opponents/Helico.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/Rect.h"
#include "game/core/GameplayUI.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"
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
    std::vector<engine::ShapeRenderer*> parts;
    gameObject().GetComponentsInChildren(parts, true);
    parts_.assign(parts.begin(), parts.end());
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
    AimGunner(dt);
    AdvanceWaves(dt);
}

void Helico::LateUpdate() {
    // After the camera has followed the hero this frame, so it is framed for
    // the picture about to be drawn; made after the camera, it moves after it.
    const TheGame* game = TheGame::Get();
    if (is_dead || (game && game->IsPausedOrEnded()) || !PlayerCharacter::Get()) {
        return;
    }
    Follow(world().time().deltaTime());
}

void Helico::Follow(float dt) {
    const Vec3 base = PlayerCharacter::Get()->transform().position() + start_offset;
    Vec3 goal(side, base.y, base.z);
    if (!is_active) {
        goal += math::kRight * side * kWaitAside + math::kUp * kWaitAbove;
    }
    current_targ = math::Lerp(current_targ, goal, std::min(1.0f, kFollowRate * dt));
    // Waiting, it is meant to be out of the picture; only a wave is framed,
    // and after the smoothing, whose lag behind the running hero would
    // otherwise carry it a little off the place it was framed for.
    const Vec3 framed = is_active ? KeptInView(current_targ) : current_targ;
    engine::Transform& t = transform();
    // Faster the farther it has to go, so a framing that sends it farther
    // off (a narrow window) is reached in a second or two, not at the two
    // units a second it gains on the hero.
    const float far = glm::length(framed - t.position());
    t.SetPosition(math::MoveTowards(t.position(), framed, (move_speed + far) * dt));
}

bool Helico::ScreenBounds(const engine::Camera& cam, const Vec3& shift, engine::Rect& out) const {
    bool any = false;
    for (const engine::ShapeRenderer* part : parts_) {
        if (!part->visible || !part->gameObject().activeInHierarchy()) {
            continue;
        }
        const engine::Transform& t = part->transform();
        const Vec3 half = part->size * 0.5f;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local =
                part->offset + Vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                    corner & 4 ? half.z : -half.z);
            const Vec3 seen = cam.WorldToScreenPoint(t.TransformPoint(local) + shift);
            if (seen.z <= 0.0f) {
                return false; // behind the camera: nothing to keep in view
            }
            const engine::Vec2 p(seen.x, seen.y);
            out =
                any ? engine::Rect{glm::min(out.min, p), glm::max(out.max, p)} : engine::Rect{p, p};
            any = true;
        }
    }
    if (any) {
        // Room for the rotor's turn and the hover's bob, which pose it after
        // it is framed and before it is drawn.
        const engine::Vec2 pad = (out.max - out.min) * kPosePad;
        out.min -= pad;
        out.max += pad;
    }
    return any;
}

Vec3 Helico::KeptInView(const Vec3& goal) const {
    const TheCamera* rig = TheCamera::Get();
    const engine::Camera* cam = TheCamera::GetCamera();
    const GameplayUI* hud = GameplayUI::Get();
    const TheGame* game = TheGame::Get();
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!rig || rig->IsCameraIntro() || !cam || !cam->enabled() || !hud || !hero ||
        (game && game->IsJetMode())) {
        return goal;
    }
    const engine::Vec2 screen = world().input().screenSize();
    const float margin = kViewMargin * std::min(screen.x, screen.y);
    engine::Rect view = hud->StreetView();
    view.min += engine::Vec2(margin);
    view.max -= engine::Vec2(margin);
    const Vec3 right = cam->transform().right();
    const Vec3 up = cam->transform().up();
    // The hero as the camera shows him, with room around him.
    const Vec3 feet = hero->transform().position();
    engine::Rect him{engine::Vec2(screen), engine::Vec2(0.0f)};
    for (const Vec3& p : {feet - right * kHeroHalfWidth, feet + right * kHeroHalfWidth,
                          feet + math::kUp * kHeroHeadroom - right * kHeroHalfWidth,
                          feet + math::kUp * kHeroHeadroom + right * kHeroHalfWidth}) {
        const Vec3 s = cam->WorldToScreenPoint(p);
        him.min = glm::min(him.min, engine::Vec2(s.x, s.y) - engine::Vec2(margin / 2.0f));
        him.max = glm::max(him.max, engine::Vec2(s.x, s.y) + engine::Vec2(margin / 2.0f));
    }
    // Only what comes between the camera and him can hide him; beyond him it
    // is drawn behind him.
    const float hero_depth = cam->WorldToScreenPoint(feet).z;
    Vec3 shift = goal - transform().position();
    const Vec3 eye = cam->transform().position();
    // Round 0 takes it farther off along its line of sight when it is too big
    // for the view (a narrow window); 1 and 2 move it across into the view (a
    // move across changes the depth, and so the size, a little); 3 takes it
    // off the hero the shortest way that stays in the view; 4 settles it.
    for (int round = 0; round < 5; ++round) {
        engine::Rect seen;
        if (!ScreenBounds(*cam, shift, seen)) {
            return goal;
        }
        Vec3 at = transform().position() + shift;
        if (round == 0) {
            const engine::Vec2 size = seen.max - seen.min;
            const engine::Vec2 room = glm::max(view.max - view.min, engine::Vec2(1.0f));
            const float k = std::max(size.x / room.x, size.y / room.y);
            if (k > 1.0f) {
                at = eye + (at - eye) * k;
                shift = at - transform().position();
            }
            continue;
        }
        const Vec3 c = cam->WorldToScreenPoint(at);
        const Vec3 r = cam->WorldToScreenPoint(at + right);
        const Vec3 u = cam->WorldToScreenPoint(at + up);
        const float per_right = r.x - c.x; // pixels per unit across
        const float per_up = u.y - c.y;    // and up
        if (per_right <= 0.0f || per_up <= 0.0f) {
            return goal;
        }
        float dx = 0.0f;
        float dy = 0.0f;
        if (round < 3 || round == 4) {
            // Into the view along each axis, or centred on it when too big for it.
            const auto fit = [](float lo, float hi, float room_lo, float room_hi) {
                if (hi - lo > room_hi - room_lo) {
                    return (room_lo + room_hi - lo - hi) / 2.0f;
                }
                return lo < room_lo ? room_lo - lo : (hi > room_hi ? room_hi - hi : 0.0f);
            };
            // The last round only settles it back up or down into the view,
            // as a move off the hero may tilt it out a little.
            dx = round == 4 ? 0.0f : fit(seen.min.x, seen.max.x, view.min.x, view.max.x);
            dy = fit(seen.min.y, seen.max.y, view.min.y, view.max.y);
        } else if (c.z - kReach < hero_depth && seen.min.x < him.max.x && him.min.x < seen.max.x &&
                   seen.min.y < him.max.y && him.min.y < seen.max.y) {
            // Over him: up above his head, or aside, whichever is the shorter
            // move that keeps it in the view.
            const float moves[3][2] = {{0.0f, him.max.y - seen.min.y},
                                       {him.min.x - seen.max.x, 0.0f},
                                       {him.max.x - seen.min.x, 0.0f}};
            float best = -1.0f;
            for (const auto& m : moves) {
                // The margin kept from the HUD may be given up to clear him.
                const bool fits = seen.min.x + m[0] >= view.min.x - margin &&
                                  seen.max.x + m[0] <= view.max.x + margin &&
                                  seen.max.y + m[1] <= view.max.y + margin;
                const float length = std::abs(m[0]) + std::abs(m[1]);
                if (fits && (best < 0.0f || length < best)) {
                    best = length;
                    dx = m[0];
                    dy = m[1];
                }
            }
            if (best < 0.0f) {
                // No room beside or above him at this depth (a camera far
                // behind him puts it between the two): it climbs clear out of
                // the picture, where its shadow and the missiles' marks still
                // say where it is, rather than hide him or the HUD.
                return transform().position() + shift +
                       up * ((screen.y + margin - seen.min.y) / per_up);
            }
        }
        shift += right * (dx / per_right) + up * (dy / per_up);
    }
    return transform().position() + shift;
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
        // The timer starts from zero with each wave, so the first shot waits a full interval. With
        // 4 seconds between shots and a 10 second wave, two are fired, just after 4 and 8 seconds.
        if (shoot_timer > shoot_interval) {
            shoot_timer = 0.0f;
            Shoot();
        }
        if (wave_timer > wave_duration || jet) {
            wave_timer = 0.0f;
            is_active = false;
            // Drawn as the wave ends, so the waiting spot changes sides too and the crossing
            // happens during the pause.
            side = engine::Services::Random().Range(-1.0f, 1.0f) < 0.0f ? -1.0f : 1.0f;
            // With the default values the pauses run 30, 20, 10 and then 5 seconds, where they
            // stay.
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
    // A pause is not tested here, so pausing between the aim and the launch does not cancel the
    // missile.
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
    // A second car hitting the wreck must not start another set of blasts.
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
    // The first blast comes at once and the others at 0.5, 1 and 1.5 seconds. The position is read
    // anew for each, so they follow the sinking wreck.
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
