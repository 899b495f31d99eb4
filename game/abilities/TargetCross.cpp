/*
 * Each frame Update settles where to search from, which camera to face and how far to look, for
 * the run or for jet mode. GetNearestVisibleEnemy then picks the enemy, and PointOver gives the
 * spot above him, from which the goals for position and scale follow. The marker approaches those
 * goals in limited steps, partly through MarkerMotion. With nothing to show, it fades while
 * heading back to the position and scale recorded in OnCreate.
 */
#include "game/abilities/TargetCross.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/abilities/Jet.h"
#include "game/abilities/MarkerMotion.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"

#include <algorithm>

namespace game {

using engine::Vec3;
namespace math = engine::math;

void TargetCross::OnCreate() {
    Claim();
    gameObject().GetComponentsInChildren(parts, true);
    render = parts.empty() ? nullptr : parts.front();
    for (engine::ShapeRenderer* part : parts) {
        // Starts transparent, so the first target fades in.
        part->colour.a = 0.0f;
    }
    start_pos = transform().position();
    start_scale = transform().localScale();
}

void TargetCross::OnDestroy() {
    Release();
}

engine::GameObject* TargetCross::GetNearestVisibleEnemy(const Vec3& pos, float radius,
                                                        float range) {
    Police* officer = Police::GetNearestVisible(pos, radius, range);
    // 999 stands for no officer; it lies far beyond the ranges Update searches, so a car found
    // there wins.
    const float d1 = officer ? math::Distance(officer->transform().position(), pos) : 999.0f;
    PoliceCar* car = PoliceCar::GetNearest(pos, range);
    const float d2 = car ? math::Distance(car->transform().position(), pos) : 999.0f;
    if (car && d1 > d2) {
        // A car that has passed the hero is no threat any more.
        const PlayerCharacter* hero = PlayerCharacter::Get();
        const float hero_z = hero ? hero->transform().position().z : pos.z;
        // Larger z is behind the hero. A car that fails this gives way to the officer, even though
        // he is farther off, or to none.
        if (car->transform().position().z > hero_z) {
            return &car->gameObject();
        }
    }
    return officer ? &officer->gameObject() : nullptr;
}

Vec3 TargetCross::PointOver(const engine::GameObject& enemy, const Vec3& up) {
    // A figure's height when the enemy has no volume to measure.
    engine::Aabb box = engine::Aabb::FromCenterHalf(
        enemy.transform().position() + Vec3(0.0f, 1.0f, 0.0f), Vec3(0.5f, 1.0f, 0.5f));
    if (const auto* volume = enemy.GetComponent<engine::Collider>(); volume && volume->enabled()) {
        box = volume->bounds();
    }
    const Vec3 centre = (box.min + box.max) * 0.5f;
    const Vec3 half = (box.max - box.min) * 0.5f;
    // How far the box reaches along the screen's upward from its centre.
    const float reach = glm::dot(glm::abs(up), half);
    // For an upright view and the fallback box, the reach is 1 from a centre 1 above the enemy's
    // origin, so the point lies 2.3 above it.
    return centre + up * (reach + kClearance);
}

void TargetCross::Update() {
    const float dt = world().time().deltaTime();
    const PlayerCharacter* hero = PlayerCharacter::Get();
    const TheGame* game = TheGame::Get();

    is_active = hero && hero->HasThrowReady();

    Vec3 s = hero ? hero->transform().position() + Vec3(0.0f, 2.0f, 0.0f) : start_pos;
    const engine::Camera* run_camera = TheCamera::GetCamera();
    if (!run_camera) {
        run_camera = TheCamera::GetCurrentCamera();
    }
    Vec3 c = run_camera ? run_camera->transform().position() : transform().position();
    Vec3 up = run_camera ? run_camera->transform().up() : math::kUp;
    float r = kRange;
    const Jet* jet = Jet::Get();
    // In jet mode the search starts from the jet and reaches farther, but the sideways band below
    // is still the hero's.
    if (game && game->IsJetMode() && jet) {
        s = jet->transform().position();
        if (const engine::Camera* jet_camera = jet->GetCamera()) {
            c = jet_camera->transform().position();
            up = jet_camera->transform().up();
        }
        r = kJetRange;
    }

    engine::GameObject* found = hero ? GetNearestVisibleEnemy(s, hero->move_radius, r) : nullptr;
    target = found ? found->weak() : engine::Weak<engine::GameObject>();
    visible = false;
    Vec3 goal = start_pos;
    Vec3 scale_goal = start_scale;
    if (is_active && found) {
        const Vec3 t = PointOver(*found, up);
        const Vec3 o = t - c;
        visible = true;
        // Capped at half the distance so the marker cannot pass the camera: at 10 units it stands
        // 1 off the point, at 1.5 units 0.75.
        goal = t - math::SafeNormalize(o) * std::min(kStandOff, glm::length(o) / 2.0f);
        // At half the range the scale goal is 0.75 of the start, and from the full range on it
        // stays at 0.5. The clamp matters because this distance is taken from the camera, not from
        // the search point.
        const float k = math::Clamp01(glm::length(o) / r);
        scale_goal = start_scale * (1.0f - k / 2.0f);
    }

    for (engine::ShapeRenderer* part : parts) {
        MarkerMotion::Fade(part, visible, kFadePerSecond * dt);
    }
    // Depth snaps only while a target is shown; on the way home it glides like the other axes.
    MarkerMotion::Glide(transform(), goal, visible, move_speed * dt);
    const Vec3 scale = transform().localScale();
    const float step = kScalePerSecond * dt;
    transform().SetLocalScale(Vec3(math::MoveTowards(scale.x, scale_goal.x, step),
                                   math::MoveTowards(scale.y, scale_goal.y, step),
                                   math::MoveTowards(scale.z, scale_goal.z, step)));
    // Comes after the glide, because the facing is worked out from the marker's new position.
    MarkerMotion::Face(transform(), c);
}

} // namespace game
