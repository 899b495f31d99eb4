/*
 * Builds the bull from simple shapes, poses it with clips written as functions of time, and
 * registers that one builder under both bull names. The root holds the trigger volume and the Toro
 * behaviour; a child model holds the drawn parts and the Animator, so a pose moves the figure and
 * leaves the volume where it is. The clips reach the parts through plain Transform pointers taken
 * while building, so those parts have to outlive the Animator. The tuning decides whether a bull
 * starts out galloping.
 */
#include "content/opponents/BullTemplates.h"

#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/tuning/BullTuning.h"
#include "content/tuning/TemplateTuning.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BlobShadow.h"
#include "game/opponents/Toro.h"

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
const Vec4 kHide = FigureParts::Colour(120, 62, 34);
const Vec4 kHorn = FigureParts::Colour(240, 230, 200);
const Vec4 kHoof = FigureParts::Colour(25, 20, 18);

// It faces -z, the way it charges.
GameObject* Bull(engine::World& world, const std::string& name, const BullTuning& tuning) {
    GameObject* root = world.CreateObject(name);
    auto* volume =
        root->AddComponent<engine::BoxCollider>(Vec3(1.6f, 2.0f, 3.2f), Vec3(0.0f, 1.0f, 0.0f));
    volume->SetTrigger(true);
    volume->SetGenerousTap(true); // the standing bull is set off by a tap
    GameObject* model = world.CreateObject("Model", root);
    model->AddComponent<engine::BlobShadow>(0.9f)->stretch = 1.8f;
    FigureParts::AddAlongZ(world, model, "Body", Shape::Capsule, kHide, {1.3f, 2.8f, 1.3f},
                           {0.0f, 1.4f, 0.0f});
    // The pivot of the whole head: horns, eyes, muzzle and ring hang from it, so turning this one
    // transform moves them together.
    GameObject* head = FigureParts::Group(world, *model, "Neck", {0.0f, 1.7f, -1.3f});
    FigureParts::Add(world, head, "Head", Shape::Box, kHide, {0.8f, 0.75f, 0.9f},
                     {0.0f, -0.1f, -0.45f});
    FigureParts::Add(world, head, "Muzzle", Shape::Box, FigureParts::Colour(150, 100, 90),
                     {0.6f, 0.35f, 0.2f}, {0.0f, -0.3f, -0.95f});
    FigureParts::Add(world, head, "Ring", Shape::Cylinder, FigureParts::Colour(230, 200, 60),
                     {0.2f, 0.03f, 0.2f}, {0.0f, -0.45f, -1.02f});
    // The sign s mirrors the pair: the horn at x 0.5 tilts by -55 degrees and the one at -0.5 by
    // 55, so both lean outwards.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        FigureParts::Add(world, head, "Horn", Shape::Capsule, kHorn, {0.14f, 0.7f, 0.14f},
                         {0.5f * s, 0.35f, -0.4f})
            ->transform()
            .SetLocalEulerAngles({0.0f, 0.0f, -55.0f * s});
        FigureParts::Add(world, head, "Eye", Shape::Sphere, FigureParts::Colour(220, 30, 20),
                         Vec3(0.12f), {0.3f * s, 0.05f, -0.88f});
    }
    GameObject* legs[4];
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the side and bit 1 the end, so 0 and 1 are the front legs, 2 and 3 the
        // back ones. The pawing and the gallop below rely on this order.
        const float x = (i & 1) ? 0.4f : -0.4f;
        const float z = (i & 2) ? 0.9f : -0.9f;
        // The hip is the joint, 1 up; the leg hangs from it and the hoof ends 0.995 below, just on
        // the ground.
        legs[i] = FigureParts::Group(world, *model, "Hip", {x, 1.0f, z});
        FigureParts::Add(world, legs[i], "Leg", Shape::Box, kHide, {0.25f, 0.9f, 0.3f},
                         {0.0f, -0.45f, 0.0f});
        FigureParts::Add(world, legs[i], "Hoof", Shape::Box, kHoof, {0.28f, 0.15f, 0.32f},
                         {0.0f, -0.92f, 0.0f});
    }
    FigureParts::Add(world, model, "Tail", Shape::Box, kHide, {0.08f, 0.9f, 0.08f},
                     {0.0f, 1.4f, 1.55f});

    engine::Transform* m = &model->transform();
    engine::Transform* h = &head->transform();
    engine::Transform* l[4] = {&legs[0]->transform(), &legs[1]->transform(), &legs[2]->transform(),
                               &legs[3]->transform()};
    auto* a = model->AddComponent<engine::Animator>();
    // Standing, it paws the ground and swings its head.
    a->AddState("Idle", AnimationClip("Idle", 2.0f, true, [=](float, float n) {
                    const float s = std::sin(n * 2.0f * kPi);
                    h->SetLocalEulerAngles({10.0f + 6.0f * s, 12.0f * s, 0.0f});
                    for (engine::Transform* leg : l) {
                        // Run leaves the legs in mid-swing, so they are set straight first. The
                        // pawing leg is posed after this, or its angle would be wiped out.
                        leg->SetLocalEulerAngles(Vec3(0.0f));
                    }
                    // Half a wave: the leg swings by up to 25 degrees in the first second of the
                    // clip and rests during the other.
                    l[0]->SetLocalEulerAngles({-25.0f * std::max(0.0f, s), 0.0f, 0.0f});
                    m->SetLocalPosition(Vec3(0.0f));
                }));
    // The gallop: front and back pairs swing against each other, head low.
    a->AddState("Run", AnimationClip("Run", 0.4f, true, [=](float, float n) {
                    const float s = std::sin(n * 2.0f * kPi);
                    l[0]->SetLocalEulerAngles({40.0f * s, 0.0f, 0.0f});
                    l[1]->SetLocalEulerAngles({40.0f * s, 0.0f, 0.0f});
                    l[2]->SetLocalEulerAngles({-40.0f * s, 0.0f, 0.0f});
                    l[3]->SetLocalEulerAngles({-40.0f * s, 0.0f, 0.0f});
                    h->SetLocalEulerAngles({25.0f, 0.0f, 0.0f});
                    m->SetLocalPosition({0.0f, std::abs(s) * 0.25f, 0.0f});
                    m->SetLocalEulerAngles({4.0f * s, 0.0f, 0.0f});
                }));
    // Horns down, then a toss up; then it gallops on, or stands again.
    a->PlayOnTrigger(
        "Attack",
        AnimationClip("Attack", 0.5f, false,
                      [=](float, float n) {
                          // The neck goes from 35 degrees to -40 at half way, and back to 35 at
                          // the end.
                          h->SetLocalEulerAngles({35.0f - 75.0f * std::sin(n * kPi), 0.0f, 0.0f});
                      }),
        "Run");
    // An attack runs out into Run even for a bull that was standing; with the bool false, the
    // second of these transitions then takes it back to Idle.
    a->AddTransition("Idle", "Run", engine::Animator::WhenBool("Run", true));
    a->AddTransition("Run", "Idle", engine::Animator::WhenBool("Run", false));

    auto* toro = root->AddComponent<game::Toro>();
    toro->active = tuning.active;
    toro->move_speed = tuning.move_speed;
    toro->follow_distance = tuning.follow_distance;
    toro->angry_audio = GameSounds::kBullBellow;
    if (tuning.active) {
        // Set while building, so that a bull made active leaves Idle by the transition above.
        a->SetBool("Run", true);
    }
    return root;
}

} // namespace

void BullTemplates::Register(engine::World& world) {
    TemplateTuning::RegisterEach<BullTuning>(world, {kStanding, kCharging}, Bull);
}

} // namespace content
