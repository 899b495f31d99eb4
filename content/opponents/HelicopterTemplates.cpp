/*
 * Builds the police helicopter with its gunner, and the missile it launches, and registers both as
 * templates. A helicopter is one root with two figures beneath it, body and gunner, each posed by
 * an Animator of its own, so the gunner can shoot while the rotors go on turning. Helico, on the
 * root, is given both Animators, the point a missile starts from and the name of the missile's
 * template. The missile is a separate object with its own flame clip, range and explosion.
 */
#include "content/opponents/HelicopterTemplates.h"

#include "content/opponents/PoliceTemplates.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/tuning/HelicopterTuning.h"
#include "content/tuning/MissileTuning.h"
#include "content/tuning/TemplateTuning.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ShapeRenderer.h"
#include "game/opponents/Helico.h"
#include "game/opponents/Missile.h"
#include "game/services/ClipLibrary.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace content {

using engine::AnimationClip;
using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using Shape = FigureParts::Shape;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Vec4 kNavy = FigureParts::Colour(25, 45, 120);
const Vec4 kWhite = FigureParts::Colour(235, 235, 240);
const Vec4 kDark = FigureParts::Colour(30, 30, 35);
const Vec4 kGlass = FigureParts::Colour(140, 200, 235, 0.8f);
const Vec4 kSoot = FigureParts::Colour(40, 36, 34);

// The gunner sits in the open door on the right, facing out; he turns on his
// seat towards the hero, and his launcher kicks back on "Shoot".
GameObject* Gunner(engine::World& world, GameObject* root, GameObject** launch) {
    // The clips below move the figure and leave the seat alone, so the seat is free to be turned.
    // The seat is returned because the caller fetches the Animator from it. The launch argument
    // must not be null, as the launch point is written through it.
    GameObject* seat = world.CreateObject("Gunner", root);
    seat->transform().SetLocalPosition({0.9f, -0.2f, -0.2f});
    GameObject* figure = world.CreateObject("Figure", seat);
    FigureParts::Add(world, figure, "Body", Shape::Capsule, kNavy, {0.5f, 0.8f, 0.4f},
                     {0.0f, 0.2f, 0.0f});
    FigureParts::Add(world, figure, "Head", Shape::Sphere, FigureParts::Colour(232, 184, 150),
                     Vec3(0.36f), {0.0f, 0.8f, 0.0f});
    FigureParts::Add(world, figure, "Helmet", Shape::Sphere, kWhite, {0.4f, 0.25f, 0.4f},
                     {0.0f, 0.95f, 0.0f});
    // The launcher reaches from z -0.35 to 0.85. The launch point, at the same side and height,
    // lies at 0.9, just in front of its mouth, and moves with the kick because it hangs from the
    // figure.
    FigureParts::AddAlongZ(world, figure, "Launcher", Shape::Cylinder, kDark, {0.22f, 1.2f, 0.22f},
                           {0.18f, 0.65f, 0.25f});
    *launch = world.CreateObject("MissileRoot", figure);
    (*launch)->transform().SetLocalPosition({0.18f, 0.65f, 0.9f});

    auto* a = seat->AddComponent<engine::Animator>();
    engine::Transform* f = &figure->transform();
    a->AddState("Aim", AnimationClip("Aim", 1.2f, true, [f](float, float n) {
                    f->SetLocalPosition({0.0f, 0.03f * std::sin(n * 2.0f * kPi), 0.0f});
                    // Shoot ends leaning back by 18 degrees, so aiming has to set the rotation
                    // straight again.
                    f->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
                }));
    a->PlayOnTrigger(
        "Shoot",
        AnimationClip("Shoot", 0.6f, false,
                      [f](float, float n) {
                          // Braces, fires at half way, is thrown back.
                          const float kick = n < 0.8f ? 0.0f : 1.0f;
                          // The kick is a jump, not a ramp. Up to n = 0.8, which is 0.48 seconds
                          // in, he leans slowly to -4.8 degrees; from there 12 more degrees and
                          // 0.2 backwards come at once, and the clip ends at -18.
                          f->SetLocalEulerAngles({-12.0f * kick - 6.0f * n, 0.0f, 0.0f});
                          f->SetLocalPosition({0.0f, 0.0f, -0.2f * kick});
                      }),
        "Aim");
    return seat;
}

// Rotors turn all the time; on "Death" the body rolls over, noses down and
// chars, and the rotor slows to a stop.
void BodyAnimations(engine::Animator* a, GameObject* body, GameObject* rotor, GameObject* tail) {
    engine::Transform* b = &body->transform();
    engine::Transform* r = &rotor->transform();
    engine::Transform* tr = &tail->transform();
    std::vector<engine::ShapeRenderer*> paint;
    // Takes the shapes that hang on the body at this moment, so it has to run after the last is
    // added: a later one would not char. The rotors are among them; the gunner, who hangs from the
    // root, is not.
    body->GetComponentsInChildren(paint, true);
    // In a quarter of a second the rotor makes one whole turn and the tail rotor two, so neither
    // jumps when the loop starts over.
    a->AddState("Fly", AnimationClip("Fly", 0.25f, true, [=](float, float n) {
                    r->SetLocalEulerAngles({0.0f, 360.0f * n, 0.0f});
                    tr->SetLocalEulerAngles({720.0f * n, 0.0f, 0.0f});
                    b->SetLocalEulerAngles({-6.0f, 0.0f, 3.0f * std::sin(n * 2.0f * kPi)});
                }));
    a->PlayOnTrigger("Death", AnimationClip("Death", 2.0f, false, [=](float t, float n) {
                         const float k = std::min(1.0f, n);
                         b->SetLocalEulerAngles({-6.0f + 25.0f * k, 0.0f, 70.0f * k});
                         // Counted in turns, 4t - t * t starts at four a second, the speed of the
                         // Fly clip, and slows to a stop at t = 2, after four whole turns. It fits
                         // a clip of two seconds, so the two must change together.
                         r->SetLocalEulerAngles({0.0f, 360.0f * (4.0f * t - t * t), 0.0f});
                         for (engine::ShapeRenderer* s : paint) {
                             // The blend starts from the present colour, so the soot builds up
                             // from pose to pose: half way through, a pose closes 4 percent of the
                             // gap that is left. The first colours are not kept.
                             s->colour = glm::mix(s->colour, kSoot, k * 0.08f);
                         }
                     }));
}

// The order matters: the body's parts come first, then BodyAnimations, which gathers them, and
// Helico last, since it is handed what the earlier steps made.
GameObject* Helicopter(engine::World& world, const std::string& name,
                       const HelicopterTuning& tuning) {
    GameObject* root = world.CreateObject(name);
    // On the root, so the volume does not tilt with the body. It reaches from z -2.5 to 3.5, round
    // the cabin and part of the boom; the fin and the tail rotor stick out behind.
    root->AddComponent<engine::BoxCollider>(Vec3(2.6f, 2.4f, 6.0f), Vec3(0.0f, 0.2f, 0.5f))
        ->SetTrigger(true);

    GameObject* body = world.CreateObject("Body", root);
    // High up, its shadow is what tells the player which lane it hangs over.
    auto* shadow = body->AddComponent<engine::BlobShadow>(2.2f);
    shadow->stretch = 1.8f;
    shadow->fade_height = 45.0f;
    // The nose points along the run (-z); the tail trails back toward the camera's side.
    FigureParts::Add(world, body, "Cabin", Shape::Sphere, kNavy, {2.0f, 1.8f, 3.2f}, Vec3(0.0f));
    FigureParts::Add(world, body, "Stripe", Shape::Box, kWhite, {2.02f, 0.35f, 2.2f},
                     {0.0f, -0.15f, 0.2f});
    FigureParts::Add(world, body, "Windscreen", Shape::Sphere, kGlass, {1.5f, 1.1f, 1.4f},
                     {0.0f, 0.25f, -1.0f});
    FigureParts::Add(world, body, "Boom", Shape::Box, kNavy, {0.35f, 0.35f, 3.4f},
                     {0.0f, 0.3f, 3.0f});
    FigureParts::Add(world, body, "Fin", Shape::Box, kWhite, {0.1f, 1.0f, 0.6f},
                     {0.0f, 0.75f, 4.5f});
    for (int side = -1; side <= 1; side += 2) {
        FigureParts::Add(world, body, "Skid", Shape::Box, kDark, {0.12f, 0.12f, 2.8f},
                         {0.7f * static_cast<float>(side), -1.15f, 0.0f});
    }
    FigureParts::Add(world, body, "Light", Shape::Sphere, FigureParts::Colour(235, 40, 40),
                     Vec3(0.25f), {0.0f, 0.95f, 0.3f});
    GameObject* rotor = FigureParts::Group(world, *body, "Rotor", {0.0f, 1.05f, 0.0f});
    FigureParts::Add(world, rotor, "Hub", Shape::Cylinder, kDark, {0.3f, 0.25f, 0.3f}, Vec3(0.0f));
    FigureParts::Add(world, rotor, "BladeA", Shape::Box, kDark, {7.0f, 0.05f, 0.3f},
                     {0.0f, 0.12f, 0.0f});
    FigureParts::Add(world, rotor, "BladeB", Shape::Box, kDark, {0.3f, 0.05f, 7.0f},
                     {0.0f, 0.12f, 0.0f});
    GameObject* tail = FigureParts::Group(world, *body, "TailRotor", {0.25f, 0.75f, 4.6f});
    FigureParts::Add(world, tail, "Blade", Shape::Box, kDark, {0.05f, 1.4f, 0.18f}, Vec3(0.0f));
    auto* body_anim = body->AddComponent<engine::Animator>();
    BodyAnimations(body_anim, body, rotor, tail);

    GameObject* launch = nullptr;
    GameObject* gunner = Gunner(world, root, &launch);

    auto* rotor_sound = root->AddComponent<engine::AudioSource>();
    rotor_sound->SetClip(game::ClipLibrary::Get(GameSounds::kRotor));
    rotor_sound->SetLoop(true);
    rotor_sound->SetVolume(tuning.rotor_volume);
    rotor_sound->SetPlayOnAwake(true);

    auto* h = root->AddComponent<game::Helico>();
    h->follow_dist = tuning.follow_dist;
    h->helico = body_anim;
    h->helico_guy = gunner->GetComponent<engine::Animator>();
    h->missile_prefab =
        TemplateTuning::Registered(world, tuning.missile, HelicopterTemplates::kMissile);
    // The pointer goes with the lifetime of the launch point's own object, so that its holder can
    // tell when that object is gone.
    h->missile_root = engine::Weak<engine::Transform>(&launch->transform(), launch->lifetime());
    h->shoot_audio = GameSounds::kMissileLaunch;
    h->death_audio = GameSounds::kBlast;
    return root;
}

GameObject* MissileObject(engine::World& world, const std::string& name,
                          const MissileTuning& tuning) {
    GameObject* root = world.CreateObject(name);
    root->AddComponent<engine::SphereCollider>(0.45f)->SetTrigger(true);
    // Its length lies along +z, the way it turns to fly.
    FigureParts::AddAlongZ(world, root, "Tube", Shape::Cylinder, kWhite, {0.3f, 1.3f, 0.3f},
                           Vec3(0.0f));
    FigureParts::Add(world, root, "Nose", Shape::Sphere, FigureParts::Colour(225, 35, 35),
                     {0.3f, 0.3f, 0.5f}, {0.0f, 0.0f, 0.65f});
    // Two flat plates crossed at right angles look like four fins.
    for (int i = 0; i < 2; ++i) {
        FigureParts::Add(world, root, "Fin", Shape::Box, kDark,
                         i == 0 ? Vec3(0.7f, 0.05f, 0.3f) : Vec3(0.05f, 0.7f, 0.3f),
                         {0.0f, 0.0f, -0.55f});
    }
    GameObject* flame =
        FigureParts::Add(world, root, "Flame", Shape::Sphere, FigureParts::Colour(255, 170, 40),
                         {0.35f, 0.35f, 0.8f}, {0.0f, 0.0f, -0.95f});
    engine::Transform* f = &flame->transform();
    auto* a = root->AddComponent<engine::Animator>();
    a->AddState("Burn", AnimationClip("Burn", 0.12f, true, [f](float, float n) {
                    // The length factor swings between 0.4 and 1.2 about eight times a second,
                    // while the other two stay at 1.
                    f->SetLocalScale(Vec3(1.0f, 1.0f, 0.8f + 0.4f * std::sin(n * 2.0f * kPi)));
                }));
    auto* m = root->AddComponent<game::Missile>();
    m->explode_range = tuning.explode_range;
    m->explosion = TemplateTuning::Registered(world, tuning.explosion, PoliceTemplates::kExplosion);
    m->explode_audio = GameSounds::kBlast;
    return root;
}

} // namespace

void HelicopterTemplates::Register(engine::World& world) {
    // The sounds come first, because the helicopter's builder asks ClipLibrary for the rotor clip
    // while it builds.
    GameSounds::Register();
    TemplateTuning::RegisterEach<HelicopterTuning>(world, {kHelicopter}, Helicopter);
    TemplateTuning::RegisterEach<MissileTuning>(world, {kMissile}, MissileObject);
}

} // namespace content
