#include "game/core/PlayerCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/PlayerControls.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/CameraAngle.h"
#include "game/data/LevelData.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/services/Vibration.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace game {

using engine::Vec3;
namespace math = engine::math;

PlayerCharacter* PlayerCharacter::_instance = nullptr;

namespace {
// The hero runs toward decreasing z; sideways is world x.
constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};
constexpr Vec3 kRight = math::kRight;
// Officers closer than this make him pull a face.
constexpr float kSurpriseRange = 4.0f;
constexpr float kSurpriseHold = 0.5f;
} // namespace

void PlayerCharacter::OnCreate() {
    // A vehicle is created after the hero it replaces and takes over from here.
    _instance = this;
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
    if (_instance == this) {
        _instance = nullptr;
    }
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
    if (const Police* officer = Police::GetNearest(p, 999.0f)) {
        if (math::Distance(officer->transform().position(), p) < kSurpriseRange) {
            surprise_timer = -kSurpriseHold;
        }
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

void PlayerCharacter::TackleTry() {
    if (InJetView() || death || is_jumping) {
        return;
    }
    ++tackle_count;
    // A tackle shakes cash loose for show; it costs none.
    if (!money_fx.empty()) {
        world().Instantiate(money_fx, transform().position());
    }
    if (tackle_count >= life) {
        Kill();
    }
}

void PlayerCharacter::Kill() {
    if (InJetView() || death) {
        return;
    }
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

void PlayerCharacter::ThrowToward(const engine::math::Ray& /*ray*/) {}

void PlayerCharacter::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Car")) {
        return;
    }
    const PoliceCar* car = other.GetComponentInParent<PoliceCar>();
    if (car && !car->IsExploded()) {
        Kill();
    }
}

} // namespace game
