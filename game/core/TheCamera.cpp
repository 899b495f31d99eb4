#include "game/core/TheCamera.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/abilities/Jet.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/CameraAngle.h"
#include "game/data/LevelData.h"
#include "game/puzzles/ThePuzzleCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace game {

using engine::Quat;
using engine::Vec3;
namespace math = engine::math;

namespace {

constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};
constexpr float kOffsetSpeed = 2.0f; // units per second the framing glides at
constexpr float kFollowSmoothTime = 0.1f;
constexpr float kTurnRate = 4.0f;
constexpr float kShakeAmplitude = 0.02f;

// How each level angle moves and turns the authored framing. Offsets are in
// world axes; turns are degrees about the rig's own axes.
struct AngleFraming {
    Vec3 offset{0.0f};
    Vec3 turn{0.0f};
    std::optional<float> fov;
};

AngleFraming FramingFor(CameraAngle angle) {
    switch (angle) {
    case CameraAngle::Front:
        return {};
    case CameraAngle::Front2:
        return {{0.2f, 0.5f, -3.0f}, {-5.0f, -1.0f, 0.0f}, 55.0f};
    case CameraAngle::Front3:
        return {{0.0f, 1.0f, -2.0f}, {0.0f, 0.0f, 0.0f}, 70.0f};
    case CameraAngle::TopDown:
        return {{0.0f, 1.5f, -2.0f}, {5.0f, 0.0f, 0.0f}, std::nullopt};
    case CameraAngle::TopDown2:
        return {{0.0f, 3.0f, -3.0f}, {10.0f, 0.0f, 0.0f}, std::nullopt};
    case CameraAngle::Side:
        return {{1.0f, 2.0f, -1.0f}, {15.0f, -5.0f, 0.0f}, std::nullopt};
    case CameraAngle::Behind:
        // From ahead of the hero to 30 units behind him, looking along the run.
        return {{2.0f, 8.0f, 30.0f}, {40.0f, 190.0f, 0.0f}, std::nullopt};
    }
    return {};
}

bool LevelIsBehind() {
    const LevelData* level = TheLevel::GetLevel();
    return level && level->camera_type == CameraAngle::Behind;
}

} // namespace

void TheCamera::OnCreate() {
    Claim();
    cam = gameObject().GetComponent<engine::Camera>();
    if (!cam) {
        // The gameplay camera may sit on a child of the rig; the intro camera is not it.
        std::vector<engine::Camera*> cameras;
        gameObject().GetComponentsInChildren(cameras, true);
        for (engine::Camera* c : cameras) {
            if (c != camera_intro.get()) {
                cam = c;
                break;
            }
        }
    }
    if (cam) {
        postprocess = cam->post_process;
    }
    if (auto* fx = run_fx.get()) {
        fx->SetActive(false);
    }
    if (engine::Camera* intro = camera_intro.get()) {
        if (cam) {
            cam->SetEnabled(false);
        }
        intro->SetEnabled(true);
        // The intro shot waits on its first frame until the run starts it.
        intro_animator = intro->gameObject().GetComponent<engine::Animator>();
        if (intro_animator) {
            intro_animator->SetEnabled(false);
        }
    }
}

void TheCamera::OnDestroy() {
    Release();
}

void TheCamera::Start() {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero) {
        return;
    }
    engine::Transform& t = transform();
    start_offset = t.position() - hero->transform().position();
    ApplyCameraAngle();
    target_offset = current_offset = t.position() - hero->transform().position();
    target_angle = t.rotation();
}

void TheCamera::ApplyCameraAngle() {
    const LevelData* level = TheLevel::GetLevel();
    if (!level) {
        return;
    }
    const AngleFraming framing = FramingFor(level->camera_type);
    engine::Transform& t = transform();
    t.SetPosition(t.position() + framing.offset);
    t.SetRotation(t.rotation() * math::Euler(framing.turn));
    if (framing.fov && cam) {
        cam->field_of_view = *framing.fov;
    }
}

void TheCamera::StartIntroCamera() {
    if (intro_started) {
        return;
    }
    timer = 0.0f;
    intro_started = true;
    engine::Camera* intro = camera_intro.get();
    if (!intro) {
        StartGameCamera();
        return;
    }
    intro->SetEnabled(true);
    if (intro_animator) {
        intro_animator->SetEnabled(true);
        intro_animator->Rebind();
    }
}

void TheCamera::StartGameCamera() {
    gameplay_started = true;
    if (cam) {
        cam->SetEnabled(true);
    }
    if (auto* fx = run_fx.get()) {
        fx->SetActive(true);
    }
    if (engine::Camera* intro = camera_intro.get()) {
        // Pick up at the depth where the intro shot ended, if it played.
        if (intro_started) {
            engine::Transform& t = transform();
            const Vec3 p = t.position();
            t.SetPosition({p.x, p.y, intro->transform().position().z});
        }
        // Even a shot that never played is switched off, so that it cannot show
        // through while the gameplay camera is off for the jet.
        intro->SetEnabled(false);
    }
    intro_started = true;
}

void TheCamera::Enable() {
    if (cam) {
        cam->SetEnabled(true);
    }
}

void TheCamera::Disable() {
    if (cam) {
        cam->SetEnabled(false);
    }
}

void TheCamera::Shake(float intensity, float duration) {
    // A weaker shake never cuts a stronger one short.
    if (!stopped && (shake_timer <= 0.0f || intensity > shake_intensity)) {
        shake_timer = duration;
        shake_intensity = intensity;
    }
}

void TheCamera::Impact(float intensity, float duration, float hit_stop) {
    if (stopped) {
        return; // the victory's close-up is never jolted
    }
    Shake(intensity, duration);
    world().time().HitStop(hit_stop);
}

void TheCamera::ZoomIn() {
    if (LevelIsBehind()) {
        return;
    }
    target_offset = Vec3(0.0f, 0.7f * start_offset.y, 0.7f * start_offset.z - 4.0f);
    target_angle = math::Euler(10.0f, 0.0f, 0.0f);
}

float TheCamera::FitFieldOfView(float portrait_fov, float aspect) {
    // A window wider than the phone's portrait shape shows far more road to the
    // sides at the same height, and the hero shrinks to a figure in the middle
    // of it: narrow the view a little as the window widens, keeping most of the
    // width gained but not all, so the hero and the threats around him read.
    if (!(aspect > kPortraitAspect) || portrait_fov <= 0.0f) {
        return portrait_fov;
    }
    const float k = std::max(kNarrowestFit, std::pow(kPortraitAspect / aspect, 0.25f));
    const float half = glm::radians(portrait_fov) * 0.5f;
    return glm::degrees(2.0f * std::atan(std::tan(half) * k));
}

void TheCamera::LateUpdate() {
    if (cam) {
        if (portrait_fov_ <= 0.0f) {
            portrait_fov_ = cam->field_of_view;
        }
        const engine::Vec2 screen = world().input().screenSize();
        cam->field_of_view =
            FitFieldOfView(portrait_fov_, screen.y > 0.0f ? screen.x / screen.y : kPortraitAspect);
    }
    if (stopped || !intro_started) {
        return;
    }
    const float dt = world().time().deltaTime();
    timer += dt;
    if (timer > kIntroSeconds && !gameplay_started) {
        StartGameCamera();
    }
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero) {
        return;
    }
    const Vec3 bonus = kBack * hero->cam_offset_bonus_z + math::kUp * hero->cam_offset_bonus_y;
    current_offset = math::MoveTowards(current_offset, target_offset + bonus, kOffsetSpeed * dt);

    engine::Transform& t = transform();
    const Vec3 h = hero->transform().position();
    // The hero's height is left out so his jumps do not lift the view.
    const Vec3 goal = Vec3(h.x, 0.0f, h.z) + current_offset;
    t.SetPosition(math::SmoothDamp(t.position(), goal, current_velo, kFollowSmoothTime, dt));
    t.SetRotation(math::Slerp(t.rotation(), target_angle, kTurnRate * dt));

    if (shake_timer > 0.0f) {
        shake_timer -= dt;
        constexpr float pi = std::numbers::pi_v<float>;
        shake_vector = Vec3(std::cos(shake_timer * pi * 8.0f) * kShakeAmplitude,
                            std::sin(shake_timer * pi * 7.0f) * kShakeAmplitude, 0.0f);
        // Added after the smoothing, so the next frame smooths from the shaken place.
        t.SetPosition(t.position() + shake_vector * shake_intensity);
    }
}

engine::Camera* TheCamera::GetCurrentCamera() {
    const TheGame* game = TheGame::Get();
    if (game && game->IsJetMode()) {
        if (const Jet* jet = Jet::Get(); jet && jet->GetCamera()) {
            return jet->GetCamera();
        }
    }
    if (_instance && _instance->cam) {
        return _instance->cam;
    }
    if (engine::Camera* puzzle = ThePuzzleCamera::GetCamera()) {
        return puzzle;
    }
    return engine::Camera::Current();
}

} // namespace game
