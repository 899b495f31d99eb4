/*
 * Builds the robber from primitive shapes and registers three templates: the running hero, his
 * heist double and a burst of notes. Build and BuildHeist both start from AddBody, which dresses
 * the figure and fills a Rig with pointers to its joints. That has to come before any clip is
 * made, because the clips copy those pointers and turn the joints through Pose. The root holds the
 * heading and, for the runner, the collider and game behaviour, while the clips move the Body
 * group beneath it. Outfit colours and tuning are read while the object is being built.
 */
#include "content/templates/HeroTemplate.h"
#include "content/templates/EffectTemplates.h"

#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/tuning/HeroTuning.h"
#include "content/tuning/TemplateTuning.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "game/core/PlayerCharacter.h"
#include "game/data/PlayerData.h"
#include "game/data/ShopData.h"
#include "game/fx/SpawnFX.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = engine::ShapeRenderer::Shape;

namespace {

const Vec4 kSkin = FigureParts::Colour(232, 176, 140);
const Vec4 kBlack = FigureParts::Colour(22, 22, 26);
const Vec4 kWhite = FigureParts::Colour(240, 240, 236);
const Vec4 kTrousers = FigureParts::Colour(40, 48, 92);
const Vec4 kSack = FigureParts::Colour(196, 162, 102);
const Vec4 kSackTie = FigureParts::Colour(150, 116, 64);
const Vec4 kCash = FigureParts::Colour(70, 170, 80);
const Vec4 kMouth = FigureParts::Colour(120, 30, 30);
const Vec4 kBatWood = FigureParts::Colour(185, 135, 80);

// What the robber wears: the prison stripes, or the grandest outfit bought.
struct Outfit {
    Vec4 shirt = kWhite;
    Vec4 stripes = kBlack;
    Vec4 trousers = kTrousers;
};

Outfit WornOutfit() {
    Outfit out;
    // The run's scene builds the hero before any of its behaviours loads the
    // profile; loading is once a process, so asking for it here is the same.
    game::PlayerData::Load();
    const game::ShopData* worn = game::ShopData::WornOutfit(game::PlayerData::Get());
    if (!worn) {
        // With nothing worn, the member defaults stand: white shirt, black stripes, dark blue
        // trousers.
        return out;
    }
    // Clamping keeps a bad shop entry within the 0 to 255 range of a colour channel, so 300
    // becomes 255 and -5 becomes 0.
    const auto channel = [worn](size_t i) { return std::clamp(worn->outfit[i], 0, 255); };
    const auto colour = [&channel](size_t at) {
        return FigureParts::Colour(channel(at), channel(at + 1), channel(at + 2));
    };
    // The outfit is a flat run of nine numbers, three channels each for shirt, stripes and
    // trousers in that order. Index 8 is the last one read, so a shorter list would be read past
    // its end.
    out.shirt = colour(0);
    out.stripes = colour(3);
    out.trousers = colour(6);
    return out;
}

// The model faces its local +z; the template turns it to run toward -z.
constexpr float kHeadHeight = 1.72f;

// Where the limbs swing from; the run, jump, throw and fall clips turn these.
struct Rig {
    // Plain pointers that own nothing: they hold good just as long as the figure's objects do. In
    // both arrays index 0 is the right side and 1 the left.
    engine::Transform* body = nullptr;
    engine::Transform* hips[2] = {};
    engine::Transform* shoulders[2] = {};
};

void AddStripedTorso(World& w, GameObject& body, Rig& rig, const Outfit& outfit) {
    FigureParts::Add(w, &body, "Torso", Shape::Box, outfit.shirt, {0.56f, 0.62f, 0.32f},
                     {0.0f, 1.2f, 0.0f});
    // Four bands centred at 0.97, 1.12, 1.27 and 1.42, all within the torso's 0.89 to 1.51. They
    // are 0.02 wider and deeper than the torso, so they stand 0.01 proud of each face instead of
    // flickering in the same plane.
    for (int i = 0; i < 4; ++i) {
        const float y = 0.97f + 0.15f * static_cast<float>(i);
        FigureParts::Add(w, &body, "Stripe", Shape::Box, outfit.stripes, {0.58f, 0.07f, 0.34f},
                         {0.0f, y, 0.0f});
    }
    for (int side = 0; side < 2; ++side) {
        // The figure faces +z with y up, so his right hand is on the -x side.
        const float x = side == 0 ? -0.37f : 0.37f;
        // The shoulder is an empty group at the joint and the arm hangs below it, so turning the
        // group swings the arm from its top rather than about its middle.
        GameObject* shoulder = FigureParts::Group(
            w, body, side == 0 ? "ShoulderRight" : "ShoulderLeft", {x, 1.45f, 0.0f});
        rig.shoulders[side] = &shoulder->transform();
        GameObject* arm = FigureParts::Add(w, shoulder, "Arm", Shape::Capsule, outfit.shirt,
                                           {0.15f, 0.6f, 0.15f}, {0.0f, -0.28f, 0.0f});
        FigureParts::Add(w, arm, "Cuff", Shape::Cylinder, outfit.stripes, {0.16f, 0.07f, 0.16f},
                         {0.0f, 0.0f, 0.0f});
        FigureParts::Add(w, arm, "Hand", Shape::Sphere, kSkin, {0.15f, 0.15f, 0.15f},
                         {0.0f, -0.34f, 0.0f});
    }
}

void AddLegs(World& w, GameObject& body, Rig& rig, const Outfit& outfit) {
    // The seat of the trousers joins the legs at the top; without it the road
    // shows through between them up to the waist.
    FigureParts::Add(w, &body, "Seat", Shape::Box, outfit.trousers, {0.49f, 0.22f, 0.26f},
                     {0.0f, 0.86f, 0.0f});
    for (int side = 0; side < 2; ++side) {
        // Each leg is 0.21 wide, so at 0.14 from the centre it spans 0.035 to 0.245. The outer
        // edges are 0.49 apart, which is the width of the seat.
        const float x = side == 0 ? -0.14f : 0.14f;
        GameObject* hip =
            FigureParts::Group(w, body, side == 0 ? "HipRight" : "HipLeft", {x, 0.9f, 0.0f});
        rig.hips[side] = &hip->transform();
        // Hung by half its length, the leg starts at the hip. The shoe's centre comes to 0.9 -
        // 0.43 - 0.41 = 0.06, half its height, so the sole rests at y = 0; a change to one of
        // these numbers needs the others adjusted.
        GameObject* leg = FigureParts::Add(w, hip, "Leg", Shape::Box, outfit.trousers,
                                           {0.21f, 0.86f, 0.25f}, {0.0f, -0.43f, 0.0f});
        FigureParts::Add(w, leg, "Shoe", Shape::Box, kBlack, {0.23f, 0.12f, 0.36f},
                         {0.0f, -0.41f, 0.05f});
    }
}

void AddSack(World& w, GameObject& body) {
    // Negative z is behind him. The sack's front reaches z = -0.15, just inside the torso's back
    // at -0.16, so no gap shows between them.
    GameObject* sack = FigureParts::Add(w, &body, "Sack", Shape::Sphere, kSack,
                                        {0.56f, 0.62f, 0.46f}, {0.0f, 1.22f, -0.38f});
    FigureParts::Add(w, sack, "Tie", Shape::Cylinder, kSackTie, {0.14f, 0.12f, 0.14f},
                     {0.0f, 0.34f, 0.02f});
    FigureParts::Add(w, sack, "Sign", Shape::Box, kCash, {0.22f, 0.22f, 0.03f},
                     {0.0f, 0.0f, -0.23f});
}

// The robber's body under `root`: legs, striped torso and sack, posed by the
// joints `rig` is given. Both the running and the heist robber are made so.
GameObject* AddBody(World& w, GameObject& root, Rig& rig) {
    // The clips overwrite this group's local position and rotation on every pose. Keeping it apart
    // from the root leaves the root's own place and heading untouched.
    GameObject* body = FigureParts::Group(w, root, "Body", Vec3(0.0f));
    rig.body = &body->transform();
    // Looked up once for the whole body, so legs and torso get the same outfit.
    const Outfit outfit = WornOutfit();
    AddLegs(w, *body, rig, outfit);
    AddStripedTorso(w, *body, rig, outfit);
    AddSack(w, *body);
    return body;
}

// A head with the robber's mask and beanie; the face itself tells the mood.
GameObject* AddHead(World& w, GameObject& body, const char* name, bool surprised) {
    // The head hangs from the body group, so it bobs, leans and falls along with the torso.
    GameObject* head = FigureParts::Group(w, body, name, {0.0f, kHeadHeight, 0.0f});
    FigureParts::Add(w, head, "Skull", Shape::Sphere, kSkin, {0.42f, 0.44f, 0.42f}, Vec3(0.0f));
    FigureParts::Add(w, head, "Beanie", Shape::Sphere, kBlack, {0.45f, 0.3f, 0.45f},
                     {0.0f, 0.12f, 0.0f});
    FigureParts::Add(w, head, "Mask", Shape::Box, kBlack, {0.46f, 0.11f, 0.14f},
                     {0.0f, 0.02f, 0.16f});
    // The wider eye goes with the gasp. The pupil's size and its forward offset both scale from
    // this value, so it stays at the front of the eyeball at either size.
    const float eye = surprised ? 0.1f : 0.075f;
    for (int side = -1; side <= 1; side += 2) {
        const float x = 0.09f * static_cast<float>(side);
        FigureParts::Add(w, head, "Eye", Shape::Sphere, kWhite, Vec3(eye), {x, 0.02f, 0.215f});
        FigureParts::Add(w, head, "Pupil", Shape::Sphere, kBlack, Vec3(eye * 0.45f),
                         {x, 0.02f, 0.215f + eye * 0.45f});
        if (surprised) {
            FigureParts::Add(w, head, "Brow", Shape::Box, kBlack, {0.1f, 0.025f, 0.03f},
                             {x, 0.15f, 0.2f});
        }
    }
    if (surprised) {
        FigureParts::Add(w, head, "Mouth", Shape::Sphere, kMouth, {0.09f, 0.11f, 0.04f},
                         {0.0f, -0.12f, 0.19f});
    } else {
        // A lopsided grin.
        GameObject* grin = FigureParts::Add(w, head, "Grin", Shape::Box, kWhite,
                                            {0.17f, 0.045f, 0.03f}, {0.02f, -0.11f, 0.195f});
        grin->transform().SetLocalEulerAngles({0.0f, 0.0f, 8.0f});
    }
    return head;
}

// Limb swings in degrees about the pivots' x axes: positive swings back.
void Pose(const Rig& rig, float hip_right, float hip_left, float arm_right, float arm_left,
          float lift = 0.0f, float lean = 0.0f) {
    // Every joint is set on each call, so nothing of the previous clip's pose lingers when another
    // takes over.
    rig.hips[0]->SetLocalRotation(engine::math::Euler(hip_right, 0.0f, 0.0f));
    rig.hips[1]->SetLocalRotation(engine::math::Euler(hip_left, 0.0f, 0.0f));
    rig.shoulders[0]->SetLocalRotation(engine::math::Euler(arm_right, 0.0f, 0.0f));
    rig.shoulders[1]->SetLocalRotation(engine::math::Euler(arm_left, 0.0f, 0.0f));
    rig.body->SetLocalPosition({0.0f, lift, 0.0f});
    // The same sign works the other way here: a positive lean tips the upper body forward, because
    // it stands above its pivot while the limbs hang below theirs. The pivot is at ground level
    // between the feet.
    rig.body->SetLocalRotation(engine::math::Euler(lean, 0.0f, 0.0f));
}

// Smooth step from 0 to 1 with no speed at either end; 0.25 gives about 0.16 and 0.5 gives 0.5.
// Input outside 0 to 1 is clamped, which lets the clips pass in times that start early or run
// over.
float Ease(float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return c * c * (3.0f - 2.0f * c);
}

// The clips capture the rig by value, since the caller's copy is a local that is gone once the
// template is built. The rig must already be filled, or they would keep null joints.
void AddMotion(engine::Animator& animator, const Rig& rig) {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    // A sprint: legs and arms in opposition, a bob at each stride, leaning in.
    animator.AddState("Run", engine::AnimationClip("Run", 0.5f, true, [rig](float, float n) {
                          // At a quarter of the cycle swing is 1: right leg 40 degrees back, left
                          // leg 40 forward, right arm 35 forward. The bob uses the cosine, so he
                          // is highest as the legs pass each other and lowest at full stride.
                          const float swing = std::sin(kTau * n);
                          Pose(rig, 40.0f * swing, -40.0f * swing, -35.0f * swing, 35.0f * swing,
                               0.06f * std::abs(std::cos(kTau * n)), 8.0f);
                      }));
    // Knees up and arms flung high, then back into the run as he lands.
    animator.PlayOnTrigger("Jump",
                           engine::AnimationClip("Jump", 1.6f, false,
                                                 [rig](float, float n) {
                                                     // Rises over the first quarter of the clip, holds at
                                                     // 1, and falls over the last quarter: 0.4 seconds
                                                     // each way out of 1.6. It is 0 at both ends, where
                                                     // the lean is the run's own 8 degrees, so the body's
                                                     // tilt does not jump on the way in or out.
                                                     const float k =
                                                         Ease(n * 4.0f) * Ease((1.0f - n) * 4.0f);
                                                     Pose(rig, -70.0f * k, -50.0f * k, -160.0f * k,
                                                          -150.0f * k, 0.0f, 8.0f - 14.0f * k);
                                                 }),
                           "Run");
    // The right arm winds back and hurls forward.
    animator.PlayOnTrigger("Throw",
                           engine::AnimationClip("Throw", 0.5f, false,
                                                 [rig](float, float n) {
                                                     // The wind-up takes the first 0.6 of the clip and
                                                     // the hurl the rest. The arm reaches 70 degrees
                                                     // back, passes -45 at n = 0.8 and ends at 70 - 230 =
                                                     // -160, up in front of him.
                                                     const float back = Ease(n / 0.6f);
                                                     const float over = Ease((n - 0.6f) / 0.4f);
                                                     const float arm = 70.0f * back - 230.0f * over;
                                                     Pose(rig, 20.0f, -20.0f, arm, 20.0f, 0.0f,
                                                          8.0f);
                                                 }),
                           "Run");
    // Brought down: he pitches forward onto his face and stays there.
    animator.PlayOnTrigger(
        "Fall", engine::AnimationClip("Fall", 0.6f, false, [rig](float, float n) {
            // The turn is about the feet, so 82 degrees lays the whole figure nearly flat. Unlike
            // the jump and the throw, this clip names no state to go on to.
            const float k = Ease(n);
            Pose(rig, 10.0f * k, -15.0f * k, -150.0f * k, -140.0f * k, 0.0f, 82.0f * k);
        }));
}

} // namespace

// The hero refers to his money burst by template name, so the two are registered together.
void HeroTemplate::Register(World& world) {
    world.RegisterTemplate(kName, [](World& w) { return Build(w); });
    world.RegisterTemplate(kMoneyBurst, [](World& w) { return BuildMoneyBurst(w); });
    world.RegisterTemplate(kHeistName, [](World& w) { return BuildHeist(w); });
}

GameObject* HeroTemplate::Build(World& w) {
    GameObject* root = w.CreateObject(kName);
    root->SetTag("Player");
    root->transform().SetRotation(engine::math::Euler(0.0f, 180.0f, 0.0f));
    root->AddComponent<engine::BlobShadow>(0.6f);
    EffectTemplates::AddFootDust(w, *root);

    Rig rig;
    // Fills the rig that the throwing hand, the bat and the clips below all depend on, so it has
    // to come first.
    GameObject* body = AddBody(w, *root, rig);
    // Both heads are built at the same spot on the body, and the hero behaviour is handed a
    // reference to each further down.
    GameObject* grin = AddHead(w, *body, "GrindHead", false);
    GameObject* gasp = AddHead(w, *body, "SurpriseHead", true);
    // The right hand, where thrown things leave from.
    GameObject* hand =
        FigureParts::Group(w, rig.shoulders[0]->gameObject(), "ThrowRoot", {0.0f, -0.62f, 0.0f});
    // The baseball bat in his left hand, shown while it has swings left.
    GameObject* bat = FigureParts::Add(w, &rig.shoulders[1]->gameObject(), "Bat", Shape::Cylinder,
                                       kBatWood, {0.09f, 0.9f, 0.09f}, {0.0f, -0.62f, 0.35f});
    // Tips the bat's long axis forward until it is close to level. Its rear end then lies near the
    // left hand, so he seems to hold it by the handle.
    bat->transform().SetLocalEulerAngles({70.0f, 0.0f, 0.0f});
    AddMotion(*body->AddComponent<engine::Animator>(), rig);

    // Officers and cars find him through his trigger volume.
    auto* volume = root->AddComponent<engine::CapsuleCollider>(
        0.4f, 1.8f, engine::CapsuleCollider::Axis::Y, Vec3(0.0f, 0.9f, 0.0f));
    // The capsule is centred at half its height, so it stands on the ground at his feet and turns
    // with the root, not with the animated body.
    volume->SetTrigger(true);
    auto* rigid = root->AddComponent<engine::Rigidbody>();
    // A kinematic body is moved by code, not by forces, so contacts do not push him off his
    // course.
    rigid->SetKinematic(true);
    rigid->SetUseGravity(false);

    auto* hero = root->AddComponent<game::PlayerCharacter>();
    const HeroTuning& tuning = TemplateTuning::For<HeroTuning>(kName);
    hero->move_speed = tuning.move_speed;
    hero->move_radius = tuning.move_radius;
    hero->side_speed = tuning.side_speed;
    hero->rotate_speed = tuning.rotate_speed;
    hero->life = tuning.life;
    hero->anim_speed = tuning.anim_speed;
    hero->money_fx = kMoneyBurst;
    hero->throw_sound = GameSounds::kThrow;
    hero->ability_sound = GameSounds::kPlace;
    hero->tackle_sound = GameSounds::kPunch;
    hero->grind_head = grin->weak();
    hero->surprise_head = gasp->weak();
    // The weak reference is to a transform, so it is tied to the lifetime of the object that owns
    // it and lapses along with that object.
    hero->tnt_throw_root = engine::Weak<engine::Transform>(&hand->transform(), hand->lifetime());
    hero->bat = bat->weak();
    return root;
}

// Shares the runner's body but gets no collider, rigidbody, tuning or hero behaviour. The root is
// not turned round either, so he faces +z.
GameObject* HeroTemplate::BuildHeist(World& w) {
    GameObject* root = w.CreateObject(kHeistName);
    Rig rig;
    GameObject* body = AddBody(w, *root, rig);
    AddHead(w, *body, "GrindHead", false);
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    auto* animator = body->AddComponent<engine::Animator>();
    // Rocking on his heels, rubbing his hands.
    animator->AddState("Wait", engine::AnimationClip("Wait", 1.6f, true, [rig](float, float n) {
                           const float rock = std::sin(kTau * n);
                           // The arms move in opposite directions about -30 degrees: at rock = 1
                           // the right is at -24 and the left at -36, which reads as rubbing
                           // hands.
                           Pose(rig, 0.0f, 0.0f, -30.0f + 6.0f * rock, -30.0f - 6.0f * rock,
                                0.02f * std::abs(rock), 3.0f * rock);
                       }));
    // Both fists up and a hop, again and again.
    animator->PlayOnTrigger(
        "Success", engine::AnimationClip("Cheer", 0.6f, true, [rig](float, float n) {
            // Half a sine wave per loop gives one hop every 0.6 seconds. It is 0 at both ends, so
            // the loop joins without a jerk, and at the middle he is 0.35 off the ground.
            const float hop = std::abs(std::sin(kTau * n * 0.5f));
            Pose(rig, -15.0f * hop, -15.0f * hop, -170.0f, -165.0f, 0.35f * hop, -4.0f);
        }));
    return root;
}

GameObject* HeroTemplate::BuildMoneyBurst(World& w) {
    GameObject* root = w.CreateObject(kMoneyBurst);
    // A loose fan of notes around his waist.
    for (int i = 0; i < 6; ++i) {
        // Six notes at 60 degree steps close the full circle.
        const float a = static_cast<float>(i) * 60.0f;
        GameObject* note =
            FigureParts::Add(w, root, "Note", Shape::Box, kCash, {0.28f, 0.02f, 0.14f}, Vec3(0.0f));
        const engine::Quat turn = engine::math::Euler(0.0f, a, 0.0f);
        // Each note is pushed 0.45 outward along its own heading, at a height that cycles through
        // 1.0, 1.1 and 1.2. Note 1, at 60 degrees, lands near (0.39, 1.1, 0.23).
        note->transform().SetLocalPosition(
            turn * Vec3(0.0f, 0.0f, 0.45f) +
            Vec3(0.0f, 1.0f + 0.1f * static_cast<float>(i % 3), 0.0f));
        // The tilt is applied first and the heading after it, so every note leans the same way
        // relative to the centre.
        note->transform().SetLocalRotation(turn * engine::math::Euler(25.0f, 0.0f, 15.0f));
    }
    root->AddComponent<game::SpawnFX>()->lifetime = 1.0f;
    return root;
}

} // namespace content
