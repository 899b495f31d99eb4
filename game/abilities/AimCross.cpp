/*
 * Works out each frame where an aiming marker belongs, then leaves the fade, glide and turn toward
 * the camera to MarkerMotion. While the player aims, the goal is the point where the aim ray meets
 * a plane; otherwise, or when the ray misses, it is the start position. The object claims its
 * place as the scene's single instance in OnCreate and releases it in OnDestroy.
 */
#include "game/abilities/AimCross.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Image.h"
#include "game/abilities/MarkerMotion.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/PlayerControls.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"

namespace game {

using engine::Vec3;
namespace math = engine::math;

void AimCross::OnCreate() {
    Claim();
    render = gameObject().GetComponentInChildren<engine::ShapeRenderer>(true);
    if (render) {
        // Starts transparent, so the first aim fades it in.
        render->colour.a = 0.0f;
    }
    start_pos = transform().position();
    if (cooldown_fill) {
        cooldown_fill->SetFillAmount(0.0f);
    }
}

void AimCross::OnDestroy() {
    Release();
}

void AimCross::Update() {
    const float dt = world().time().deltaTime();
    const PlayerControls* controls = PlayerControls::Get();
    const PlayerCharacter* hero = PlayerCharacter::Get();
    const TheGame* game = TheGame::Get();

    visible = false;
    is_active = controls && controls->is_aiming;

    const engine::Camera* cam = TheCamera::GetCurrentCamera();
    const Vec3 c = cam ? cam->transform().position() : transform().position();
    Vec3 p = start_pos;
    if (const engine::Transform* pivot = aim_pivot.get()) {
        p = pivot->position();
    } else if (hero) {
        p = hero->transform().position();
    }

    Vec3 goal = start_pos;
    if (is_active) {
        // With the pivot at (1, 0, 5) the plane passes through (1, 2, 6) and faces the camera.
        const math::Plane plane =
            game && game->IsJetMode()
                ? math::Plane::FromNormalAndPoint(math::kUp, Vec3(0.0f, kJetPlaneHeight, 0.0f))
                : math::Plane::FromNormalAndPoint(math::SafeNormalize(c - p),
                                                  p + Vec3(0.0f, 2.0f, 0.0f) +
                                                      Vec3(0.0f, 0.0f, 1.0f));
        float enter = 0.0f;
        // is_active is true only when controls exists, so the ray can be read without another null
        // test.
        if (plane.Raycast(controls->aim_ray, enter)) {
            visible = true;
            goal = controls->aim_ray.GetPoint(enter);
        }
        if (hero && cooldown_fill) {
            // A cooldown value of 0.25 fills the ring to 0.75.
            cooldown_fill->SetFillAmount(1.0f - hero->GetNextAbilityCooldown());
        }
    }

    MarkerMotion::Fade(render, visible, kFadePerSecond * dt);
    if (cooldown_fill) {
        cooldown_fill->SetEnabled(is_active);
    }
    MarkerMotion::Glide(transform(), goal, visible, move_speed * dt);
    MarkerMotion::Face(transform(), c);
}

} // namespace game
