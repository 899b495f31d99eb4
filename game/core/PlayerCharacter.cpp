#include "game/core/PlayerCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/abilities/Barrel.h"
#include "game/abilities/BigBomb.h"
#include "game/abilities/Donut.h"
#include "game/abilities/TNT.h"
#include "game/core/AbilityButtonGame.h"
#include "game/core/GameplayUI.h"
#include "game/core/PlayerControls.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/CameraAngle.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace game {

using engine::Vec3;
namespace math = engine::math;

namespace {
// The hero runs toward decreasing z; sideways is world x.
constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};

// The ground under the finger as an offset from the hero, kept within reach;
// none when the finger points above the horizon.
std::optional<Vec3> GroundAimOffset(const math::Ray& ray, const Vec3& hero) {
    float enter = 0.0f;
    if (!math::Plane::FromNormalAndPoint({0.0f, 1.0f, 0.0f}, Vec3(0.0f)).Raycast(ray, enter)) {
        return std::nullopt;
    }
    const Vec3 spot = ray.GetPoint(enter);
    Vec3 offset(
        std::clamp(spot.x, -PlayerCharacter::kAimSideReach, PlayerCharacter::kAimSideReach) -
            hero.x,
        0.0f, spot.z - hero.z);
    const float reach = glm::length(offset);
    if (reach > PlayerCharacter::kAimReach) {
        offset *= PlayerCharacter::kAimReach / reach;
    }
    return offset;
}
constexpr Vec3 kRight = math::kRight;
// Officers closer than this make him pull a face.
constexpr float kSurpriseRange = 4.0f;
constexpr float kSurpriseHold = 0.5f;
} // namespace

void PlayerCharacter::OnCreate() {
    // A vehicle is created after the hero it replaces and takes over from here.
    Claim();
    start_pos = transform().position();
    // The companion may stand among his children; his own controller is the other one.
    std::vector<engine::Animator*> animators;
    gameObject().GetComponentsInChildren(animators, true);
    for (engine::Animator* a : animators) {
        if (a != volley_girl.get()) {
            animator = a;
            break;
        }
    }
    collide = gameObject().GetComponent<engine::Collider>();
    if (animator) {
        animator->SetSpeed(anim_speed);
    }
    if (auto* girl = volley_girl.get()) {
        girl->gameObject().SetActive(true);
    }
    if (auto* head = grind_head.get()) {
        head->SetActive(true);
    }
    if (auto* head = surprise_head.get()) {
        head->SetActive(false);
    }
}

void PlayerCharacter::OnDestroy() {
    Release();
}

bool PlayerCharacter::InJetView() const {
    const TheGame* game = TheGame::Get();
    return game && game->IsJetMode();
}

float PlayerCharacter::GetDistance() const {
    return glm::length(transform().position() - start_pos);
}

void PlayerCharacter::Update() {
    const TheGame* game = TheGame::Get();
    // After a victory he keeps running; only a pause or his death stops him.
    if ((game && game->paused) || death) {
        return;
    }
    const float dt = world().time().deltaTime();
    engine::Transform& t = transform();

    t.SetPosition(t.position() + kBack * move_speed * dt);

    Vec3 look_dir = kBack;
    if (!InJetView()) {
        Steer(dt, look_dir);
    }
    t.SetRotation(
        math::Slerp(t.rotation(), math::LookRotation(look_dir, math::kUp), rotate_speed * dt));

    UpdateJump(dt);
    UpdateSurprise(dt);
}

void PlayerCharacter::Steer(float dt, Vec3& look_dir) {
    const PlayerControls* controls = PlayerControls::Get();
    if (!controls || !controls->is_moving) {
        return;
    }
    float a = controls->move.x;
    // Seen from behind, screen right is the hero's left.
    const LevelData* level = TheLevel::GetLevel();
    if (level && level->camera_type == CameraAngle::Behind) {
        a = -a;
    }
    engine::Transform& t = transform();
    const Vec3 p = t.position();
    // The test adds the raw steering value, not the step, so full deflection
    // stops him a unit short of the corridor's edge.
    if (std::abs(a + p.x) < move_radius) {
        t.SetPosition(p + kRight * a * side_speed * dt);
    }
    look_dir = glm::normalize(kBack + kRight * a * 0.5f);
}

void PlayerCharacter::UpdateJump(float dt) {
    if (!is_jumping) {
        return;
    }
    jump_timer += dt;
    const float h = std::sin(jump_timer * kJumpPace * std::numbers::pi_v<float>) * kJumpHeight;
    engine::Transform& t = transform();
    Vec3 p = t.position();
    if (h < 0.0f) {
        p.y = 0.0f;
        is_jumping = false;
        if (collide) {
            collide->SetEnabled(true);
        }
    } else {
        p.y = h;
    }
    t.SetPosition(p);
}

void PlayerCharacter::UpdateSurprise(float dt) {
    const Vec3 p = transform().position();
    // The nearest officer is in range exactly when any is.
    if (Police::AnyWithin(p, kSurpriseRange)) {
        surprise_timer = -kSurpriseHold;
    }
    surprise_timer += dt;
    if (auto* head = grind_head.get()) {
        head->SetActive(surprise_timer >= 0.0f);
    }
    if (auto* head = surprise_head.get()) {
        head->SetActive(surprise_timer < 0.0f);
    }
}

void PlayerCharacter::BeginHighJump() {
    if (animator) {
        animator->SetTrigger("Jump");
    }
    is_jumping = true;
    jump_timer = 0.0f;
    if (collide) {
        collide->SetEnabled(false);
    }
}

void PlayerCharacter::TackleTry(const char* cause) {
    if (InJetView() || death || is_jumping) {
        return;
    }
    ++tackle_count;
    // A tackle shakes cash loose for show; it costs none. It is heard and
    // felt too, so a player looking elsewhere knows a life went.
    if (!money_fx.empty()) {
        world().Instantiate(money_fx, transform().position());
    }
    if (TheAudio* audio = TheAudio::Get(); audio && !tackle_sound.empty()) {
        audio->PlaySound("character", tackle_sound, 0.9f, true);
    }
    Vibration::TriggerWarning();
    if (tackle_count >= life) {
        Kill(cause);
    }
}

void PlayerCharacter::Kill(const char* cause) {
    if (InJetView() || death) {
        return;
    }
    death_cause = cause;
    world().Notify("death", death_cause);
    if (animator) {
        animator->SetTrigger("Fall");
    }
    death = true;
    if (TheCamera* camera = TheCamera::Get()) {
        camera->Shake(2.0f, 0.5f);
    }
    Vibration::TriggerFailure();
}

void PlayerCharacter::JumpEnding() {
    if (animator) {
        animator->SetTrigger("Jump");
    }
}

void PlayerCharacter::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Car")) {
        return;
    }
    const PoliceCar* car = other.GetComponentInParent<PoliceCar>();
    if (car && !car->IsExploded()) {
        Kill(kKilledByCar);
    }
}

// Abilities: what each one does when fired, and whether one is ready to fire.
// The cooldowns are the HUD buttons' own; the hero only asks them.

namespace {
const engine::Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

void PlayAbilitySound(const std::string& clip) {
    if (TheAudio* audio = TheAudio::Get(); audio && !clip.empty()) {
        audio->PlaySound("character_ability", clip, 0.8f, false);
    }
}

// The first aimed ability, in catalogue order, that can fire now.
const AbilityData* FirstReadyThrow(const PlayerCharacter& hero) {
    for (const AbilityData* a : AbilityData::abilities) {
        if (a->throw_aim && hero.HasAbilityReady(a->type)) {
            return a;
        }
    }
    return nullptr;
}

AbilityButtonGame* ButtonFor(AbilityType type) {
    const GameplayUI* ui = GameplayUI::Get();
    return ui ? ui->GetAbilityButton(type) : nullptr;
}
} // namespace

void PlayerCharacter::Start() {
    // The bat shows only while it has swings left, and only a hero who carries
    // one gets them.
    if (engine::GameObject* b = bat.get()) {
        b->SetActive(false);
        const TheGame* game = TheGame::Get();
        if (game && game->HasAbility(AbilityType::Basebat)) {
            const AbilityData* adata = AbilityData::Get(AbilityType::Basebat);
            const int32_t level = game->GetAbilityLevel(AbilityType::Basebat);
            bat_lives = adata ? adata->UsesAt(level, kBatUses) : kBatUses;
            b->SetActive(true);
        }
    }
}

void PlayerCharacter::DoAbility(AbilityType ability, const Vec3& throw_dir, bool auto_aim) {
    if (death) {
        return;
    }
    const GameData* data = GameData::Get();
    const Vec3 p = transform().position();
    // Placed abilities appear unturned where they are laid, with their sound.
    const auto place = [&](std::string GameData::*prefab, const Vec3& at) -> engine::GameObject* {
        engine::GameObject* o =
            data ? world().Instantiate(data->*prefab, at, kNoRotation) : nullptr;
        if (o) {
            PlayAbilitySound(ability_sound);
        }
        return o;
    };
    switch (ability) {
    case AbilityType::Tnt:
        ThrowTNT(throw_dir, auto_aim);
        break;
    case AbilityType::Bomb:
        if (engine::GameObject* o = place(&GameData::big_bomb_prefab, p)) {
            if (BigBomb* bomb = o->GetComponentInChildren<BigBomb>(true)) {
                const float reach = ReachOf(AbilityType::Bomb);
                bomb->range *= reach;
                bomb->effect_scale = reach;
            }
        }
        break;
    case AbilityType::CarRamp:
        // Laid a unit behind him, in the path of the cars that come up from behind.
        if (engine::GameObject* ramp = place(&GameData::ramp_prefab, p + Vec3(0.0f, 0.0f, 1.0f))) {
            world().Destroy(ramp, kRampSeconds);
        }
        break;
    case AbilityType::Donut:
        ThrowDonut(throw_dir, auto_aim);
        break;
    case AbilityType::Barrel:
    case AbilityType::ToiletBarrel:
        if (engine::GameObject* o = place(&GameData::barrel_prefab, p)) {
            if (Barrel* barrel = o->GetComponentInChildren<Barrel>(true)) {
                barrel->throw_dir = throw_dir;
            }
        }
        break;
    case AbilityType::Molotov:
        ThrowMolotov(throw_dir, auto_aim);
        break;
    case AbilityType::HighJump:
        BeginHighJump();
        PlayAbilitySound(ability_sound);
        break;
    case AbilityType::TntTriple:
        ThrowTNT3(throw_dir, auto_aim);
        break;
    case AbilityType::SanitizerSplash:
        place(&GameData::alcohol_splash, p);
        break;
    default:
        // Passive or profile-only: they did their work when granted.
        break;
    }
}

void PlayerCharacter::ThrowToward(const engine::math::Ray& ray) {
    Vec3 d = ray.direction;
    // Never down into the road, and a little sideways aim goes a long way.
    d.y = std::clamp(d.y + 0.5f, 0.0f, 1.0f);
    d.x *= 1.5f;
    d = math::SafeNormalize(d);
    const AbilityData* a = FirstReadyThrow(*this);
    if (!a) {
        return;
    }
    if (AbilityButtonGame* button = ButtonFor(a->type)) {
        button->ResetCooldown();
    }
    prev_aim_dir = ray.direction;
    aim_offset = GroundAimOffset(ray, transform().position());
    DoAbility(a->type, d, false);
    aim_offset.reset();
    // A throw leaves no other trace a script or a browser test can read.
    world().Notify("throw", AbilityData::AssetName(a->type));
}

void PlayerCharacter::ThrowAt(const engine::GameObject* target) {
    if (!target) {
        return;
    }
    const AbilityData* a = FirstReadyThrow(*this);
    if (!a) {
        return;
    }
    if (AbilityButtonGame* button = ButtonFor(a->type)) {
        button->ResetCooldown();
    }
    DoAbility(a->type, target->transform().position() - transform().position(), false);
    world().Notify("throw", AbilityData::AssetName(a->type));
}

float PlayerCharacter::ReachOf(AbilityType type) {
    const TheGame* game = TheGame::Get();
    const AbilityData* adata = AbilityData::Get(type);
    if (!game || !adata || !game->HasAbility(type)) {
        return 1.0f;
    }
    return adata->PowerAt(game->GetAbilityLevel(type));
}

void PlayerCharacter::ThrowTNT(const Vec3& throw_dir, bool auto_aim, float reach) {
    if (const GameData* data = GameData::Get()) {
        const float r = reach > 0.0f ? reach : ReachOf(AbilityType::Tnt);
        StartRoutine(ThrowRun(data->tnt_prefab, throw_dir, auto_aim, aim_offset, r));
    }
}

void PlayerCharacter::ThrowMolotov(const Vec3& throw_dir, bool auto_aim) {
    if (const GameData* data = GameData::Get()) {
        StartRoutine(ThrowRun(data->molotov_prefab, throw_dir, auto_aim, aim_offset,
                              ReachOf(AbilityType::Molotov)));
    }
}

void PlayerCharacter::ThrowDonut(const Vec3& throw_dir, bool auto_aim) {
    if (const GameData* data = GameData::Get()) {
        StartRoutine(ThrowRun(data->donut_prefab, throw_dir, auto_aim, std::nullopt,
                              ReachOf(AbilityType::Donut)));
    }
}

void PlayerCharacter::ThrowTNT3(const Vec3& throw_dir, bool auto_aim) {
    // The bundle's sticks carry the bundle's own upgrade, not dynamite's.
    const float reach = ReachOf(AbilityType::TntTriple);
    ThrowTNT(throw_dir, auto_aim, reach);
    // The extra sticks follow the last hand-aimed direction, and, like any
    // hand-aimed throw, do not shorten themselves for a nearby officer. Aimed
    // at the ground, they come down on the same spot.
    const std::optional<Vec3> spot = aim_offset;
    Invoke("ThrowExtraTNT", 0.7f, [this, spot, reach] {
        aim_offset = spot;
        ThrowExtraTNT(false, reach);
        aim_offset.reset();
    });
    Invoke("ThrowExtraTNT", 1.4f, [this, spot, reach] {
        aim_offset = spot;
        ThrowExtraTNT(false, reach);
        aim_offset.reset();
    });
}

void PlayerCharacter::ThrowExtraTNT(bool auto_aim, float reach) {
    ThrowTNT(prev_aim_dir, auto_aim, reach);
}

engine::Routine PlayerCharacter::ThrowRun(std::string prefab, Vec3 throw_dir, bool auto_aim,
                                          std::optional<Vec3> aimed, float reach) {
    if (engine::Animator* girl = volley_girl.get()) {
        girl->SetTrigger("Throw");
    }
    if (animator) {
        animator->SetTrigger("Throw");
    }
    co_await engine::WaitSeconds{kWindUpSeconds};
    const engine::Transform* hand = tnt_throw_root.get();
    const Vec3 at = hand ? hand->position() : transform().position();
    if (engine::GameObject* o = world().Instantiate(prefab, at)) {
        if (Donut* donut = o->GetComponentInChildren<Donut>(true)) {
            donut->detect_range *= reach;
        }
        if (TNT* stick = o->GetComponentInChildren<TNT>(true)) {
            stick->explode_range *= reach;
            stick->effect_scale = reach;
            stick->throw_dir = throw_dir;
            stick->auto_aim = auto_aim;
            if (aimed) {
                // The spot under the finger has moved on with the hero during
                // the wind-up, and keeps moving while the stick flies.
                Vec3 spot = transform().position() + *aimed;
                spot.y = 0.0f;
                stick->AimAt(spot, kBack * move_speed);
            }
        }
    }
    PlayAbilitySound(throw_sound);
}

bool PlayerCharacter::HasAbilityReady(AbilityType type) const {
    const TheGame* game = TheGame::Get();
    if (!game || !game->HasAbility(type)) {
        return false;
    }
    const AbilityButtonGame* button = ButtonFor(type);
    return button && button->CanUse();
}

bool PlayerCharacter::HasThrowReady() const {
    return FirstReadyThrow(*this) != nullptr;
}

float PlayerCharacter::GetNextAbilityCooldown() const {
    float best = 0.0f;
    for (const AbilityData* a : AbilityData::abilities) {
        if (const AbilityButtonGame* button = ButtonFor(a->type)) {
            best = std::max(best, button->GetThrowTimerPercent());
        }
    }
    return best;
}

void PlayerCharacter::UseBat(Police* police) {
    if (bat_lives <= 0) {
        return;
    }
    --bat_lives;
    StartRoutine(BatRun(police ? police->WeakAs(police) : engine::Weak<Police>()));
}

engine::Routine PlayerCharacter::BatRun(engine::Weak<Police> police) {
    if (engine::Animator* girl = volley_girl.get()) {
        girl->SetTrigger("Attack");
    }
    co_await engine::WaitSeconds{kBatSwingSeconds};
    if (Police* officer = police.get()) {
        officer->Kill();
    }
    if (bat_lives <= 0) {
        if (engine::GameObject* b = bat.get()) {
            b->SetActive(false);
        }
    }
}

} // namespace game
