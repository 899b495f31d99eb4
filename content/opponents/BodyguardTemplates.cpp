/*
 * Builds a group of suited bodyguards from simple shapes and registers it as a template. Register
 * hands Group to TemplateTuning, which supplies the name and tuning; Group sets the guards out in
 * a row and calls Guard for each. Guard makes the figure, its two animation states and the
 * BodyGuard component that carries the tuned values. The clips move the limbs through pointers to
 * their transforms, so those parts must last as long as the animator on the model.
 */
#include "content/opponents/BodyguardTemplates.h"

#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/tuning/BodyguardTuning.h"
#include "content/tuning/TemplateTuning.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/BlobShadow.h"
#include "game/opponents/BodyGuard.h"

#include <cmath>
#include <numbers>
#include <string>

namespace content {

using engine::AnimationClip;
using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using Shape = FigureParts::Shape;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Vec4 kSuit = FigureParts::Colour(20, 20, 24);
const Vec4 kShirt = FigureParts::Colour(240, 240, 240);
const Vec4 kSkin = FigureParts::Colour(196, 140, 105);

// He faces +z, the way he turns to run.
GameObject* Guard(engine::World& world, GameObject* group, int slot, float x,
                  const BodyguardTuning& tuning) {
    GameObject* root = world.CreateObject("Bodyguard", group);
    root->transform().SetLocalPosition({x, 0.0f, 0.0f});
    root->AddComponent<engine::CapsuleCollider>(0.55f, 2.2f, engine::CapsuleCollider::Axis::Y,
                                                Vec3(0.0f, 1.1f, 0.0f))
        ->SetTrigger(true);
    GameObject* model = world.CreateObject("Model", root);
    // The scale sits on the model, not the root, so the collider on the root keeps the size given
    // above. Changing kFigureScale therefore alters the look and not the collider.
    model->transform().SetLocalScale(Vec3(BodyguardTemplates::kFigureScale));
    model->AddComponent<engine::BlobShadow>(0.65f * BodyguardTemplates::kFigureScale);
    GameObject* legs[2];
    GameObject* arms[2];
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        // Limbs hang from a pivot, so turning the group swings them from the top. The hip is at
        // 0.9 and the leg, 0.9 long, is centred 0.45 below it, which puts the foot at 0.
        legs[i] = FigureParts::Group(world, *model, "Hip", {0.17f * side, 0.9f, 0.0f});
        FigureParts::Add(world, legs[i], "Leg", Shape::Box, kSuit, {0.26f, 0.9f, 0.3f},
                         {0.0f, -0.45f, 0.0f});
        arms[i] = FigureParts::Group(world, *model, "Shoulder", {0.5f * side, 1.7f, 0.0f});
        FigureParts::Add(world, arms[i], "Arm", Shape::Capsule, kSuit, {0.22f, 0.8f, 0.22f},
                         {0.0f, -0.36f, 0.0f});
    }
    FigureParts::Add(world, model, "Body", Shape::Box, kSuit, {0.9f, 0.95f, 0.5f},
                     {0.0f, 1.35f, 0.0f});
    // The body's front face is at z 0.25. The shirt reaches to 0.285 and the tie to 0.31, so each
    // layer shows in front of the last.
    FigureParts::Add(world, model, "Shirt", Shape::Box, kShirt, {0.25f, 0.6f, 0.05f},
                     {0.0f, 1.5f, 0.26f});
    FigureParts::Add(world, model, "Tie", Shape::Box, FigureParts::Colour(200, 20, 30),
                     {0.08f, 0.45f, 0.06f}, {0.0f, 1.45f, 0.28f});
    FigureParts::Add(world, model, "Head", Shape::Sphere, kSkin, Vec3(0.45f), {0.0f, 2.05f, 0.0f});
    FigureParts::Add(world, model, "Shades", Shape::Box, FigureParts::Colour(10, 10, 10),
                     {0.42f, 0.1f, 0.06f}, {0.0f, 2.1f, 0.21f});

    // Plain pointers, because the clips capture by value and run long after the local arrays here
    // are gone.
    engine::Transform* m = &model->transform();
    engine::Transform* l0 = &legs[0]->transform();
    engine::Transform* l1 = &legs[1]->transform();
    engine::Transform* a0 = &arms[0]->transform();
    engine::Transform* a1 = &arms[1]->transform();
    auto* a = model->AddComponent<engine::Animator>();
    // Resets the limbs and the model's height, since a run can stop in mid-stride.
    a->AddState("Stand", AnimationClip("Stand", 0.0f, false, [=](float, float) {
                    for (engine::Transform* t : {l0, l1, a0, a1}) {
                        t->SetLocalEulerAngles(Vec3(0.0f));
                    }
                    m->SetLocalPosition(Vec3(0.0f));
                }));
    // At a quarter of the cycle s is 1: one leg is at 35 degrees, the other at -35, and each arm
    // swings against the leg on its side. Taking the absolute value lifts the body twice a cycle,
    // once for each stride.
    a->AddState("Run", AnimationClip("Run", 0.45f, true, [=](float, float n) {
                    const float s = std::sin(n * 2.0f * kPi);
                    l0->SetLocalEulerAngles({35.0f * s, 0.0f, 0.0f});
                    l1->SetLocalEulerAngles({-35.0f * s, 0.0f, 0.0f});
                    a0->SetLocalEulerAngles({-40.0f * s, 0.0f, 0.0f});
                    a1->SetLocalEulerAngles({40.0f * s, 0.0f, 0.0f});
                    m->SetLocalPosition({0.0f, std::abs(s) * 0.1f, 0.0f});
                }));
    a->AddTransition("Stand", "Run", engine::Animator::WhenBool("Run", true));
    a->AddTransition("Run", "Stand", engine::Animator::WhenBool("Run", false));

    auto* guard = root->AddComponent<game::BodyGuard>();
    guard->move_speed = tuning.move_speed;
    guard->escort_side = tuning.escort_side;
    guard->escort_back = tuning.escort_back;
    guard->escort_slot = slot;
    guard->kick_audio = GameSounds::kPunch;
    return root;
}

GameObject* Group(engine::World& world, const std::string& name, const BodyguardTuning& tuning) {
    GameObject* root = world.CreateObject(name);
    // Centres the row on the group: three guards stand at -1, 0 and 1 times the spacing, four at
    // -1.5, -0.5, 0.5 and 1.5, and a single one at 0.
    const float half = static_cast<float>(tuning.guards - 1) * 0.5f;
    for (int i = 0; i < tuning.guards; ++i) {
        Guard(world, root, i, (static_cast<float>(i) - half) * BodyguardTemplates::kSpacing,
              tuning);
    }
    // The guards see themselves out; the empty group goes after them.
    world.Destroy(root, game::BodyGuard::kLifeSeconds + 1.0f);
    return root;
}

} // namespace

void BodyguardTemplates::Register(engine::World& world) {
    // Group takes its name and tuning as arguments, so the one builder can serve whatever names it
    // is registered under.
    TemplateTuning::RegisterEach<BodyguardTuning>(world, {kGroup}, Group);
}

} // namespace content
