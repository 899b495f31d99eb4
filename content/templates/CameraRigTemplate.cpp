#include "content/templates/CameraRigTemplate.h"

#include "content/templates/FigureParts.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/PostProcessProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/TheCamera.h"
#include "game/fx/SpeedLines.h"

#include <memory>

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::World;
using Shape = engine::ShapeRenderer::Shape;

namespace {

// Faint streaks at the edges of the picture that sell the speed of the run.
void AddSpeedStreaks(World& w, GameObject& fx) {
    const engine::Vec4 streak = FigureParts::Colour(255, 255, 255, 0.22f);
    struct Streak {
        Vec3 at;
        float length;
    };
    // Near the left and right edges of a portrait picture, three units ahead.
    const Streak streaks[] = {
        {{-0.82f, 1.25f, 3.2f}, 1.6f}, {{0.8f, 1.05f, 3.4f}, 1.2f},   {{-0.86f, 0.2f, 3.1f}, 1.4f},
        {{0.84f, -0.3f, 2.9f}, 1.8f},  {{-0.78f, -1.1f, 3.5f}, 1.0f}, {{0.8f, -1.3f, 3.2f}, 1.3f},
    };
    for (const Streak& s : streaks) {
        FigureParts::Add(w, &fx, "Streak", Shape::Box, streak, {0.015f, 0.015f, s.length}, s.at);
    }
}

// The intro: from high over the course ahead, looking back at the robber and the
// street behind him, the view swoops down onto the gameplay framing. It rides on
// the rig, so it keeps up with the hero while it plays.
engine::Camera* AddIntroShot(World& w, GameObject& rig, const engine::Camera& gameplay) {
    GameObject* shot = FigureParts::Group(w, rig, "IntroShot", Vec3(0.0f));
    auto* intro = shot->AddComponent<engine::Camera>();
    intro->field_of_view = 50.0f;
    intro->far_clip = gameplay.far_clip;
    intro->background = gameplay.background;
    intro->post_process = gameplay.post_process;
    // Below the gameplay camera, so that camera's picture wins once it is on.
    intro->depth = gameplay.depth - 1.0f;

    const Vec3 start{5.0f, 9.0f, -24.0f};
    const engine::Quat pitch = engine::math::Euler(CameraRigTemplate::kPitch, 0.0f, 0.0f);
    const Vec3 hero_chest =
        glm::inverse(pitch) * (Vec3(0.0f, 1.2f, 0.0f) - CameraRigTemplate::kHeroOffset);
    const engine::Quat start_turn = engine::math::LookRotation(hero_chest - start);
    engine::Transform* t = &shot->transform();
    // Idle, the shot waits on its first frame.
    t->SetLocalPosition(start);
    t->SetLocalRotation(start_turn);
    shot->AddComponent<engine::Animator>()->AddState(
        "Sweep",
        engine::AnimationClip(
            "Sweep", game::TheCamera::kIntroSeconds, false, [t, start, start_turn](float, float n) {
                const float s = n * n * (3.0f - 2.0f * n);
                t->SetLocalPosition(engine::math::Lerp(start, Vec3(0.0f), s));
                t->SetLocalRotation(
                    engine::math::Slerp(start_turn, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f), s));
            }));
    return intro;
}

} // namespace

void CameraRigTemplate::Register(World& world) {
    world.RegisterTemplate(kName, [](World& w) { return Build(w); });
}

GameObject* CameraRigTemplate::Build(World& w) {
    GameObject* root = w.CreateObject(kName);
    root->SetTag(engine::Camera::kMainCameraTag);
    root->transform().SetRotation(engine::math::Euler(kPitch, 0.0f, 0.0f));

    auto* cam = root->AddComponent<engine::Camera>();
    cam->field_of_view = 60.0f;
    cam->far_clip = 400.0f;
    cam->background = FigureParts::Colour(150, 200, 235);
    // A warm, punchy look; the jet borrows this very profile.
    auto look = std::make_shared<engine::PostProcessProfile>();
    look->saturation = 1.15f;
    look->contrast = 1.08f;
    look->colour_filter = {1.03f, 1.0f, 0.96f};
    look->vignette_intensity = 0.25f;
    look->bloom_intensity = 0.2f;
    look->bloom_threshold = 0.9f;
    cam->post_process = look;

    GameObject* fx = FigureParts::Group(w, *root, "RunFX", Vec3(0.0f));
    AddSpeedStreaks(w, *fx);
    fx->AddComponent<game::SpeedLines>();

    engine::Camera* intro = AddIntroShot(w, *root, *cam);

    auto* rig = root->AddComponent<game::TheCamera>();
    rig->run_fx = fx->weak();
    rig->camera_intro = intro->WeakAs(intro);
    return root;
}

GameObject* CameraRigTemplate::PlaceFor(World& world, const Vec3& hero_start) {
    return world.Instantiate(kName, hero_start + kHeroOffset);
}

} // namespace content
