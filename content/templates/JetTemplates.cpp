/*
 * Builds the bonus jet and the bomb it drops, and registers both as templates. The jet's root
 * carries three separate branches: the animated body, the gun with its muzzle, and the camera. The
 * game behaviour on the root is then given references to the camera, gun and muzzle, along with
 * the tuned speeds and the name of the bomb template. The bomb has no tuning of its own; its speed
 * is fixed here.
 */
#include "content/templates/JetTemplates.h"

#include "content/opponents/PoliceTemplates.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/tuning/JetTuning.h"
#include "content/tuning/TemplateTuning.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/abilities/Jet.h"
#include "game/abilities/MissileBomb.h"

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
const Vec4 kGrey = FigureParts::Colour(150, 160, 170);
const Vec4 kDarkGrey = FigureParts::Colour(70, 75, 85);
const Vec4 kCanopy = FigureParts::Colour(255, 200, 60, 0.85f);

// The body's clip rolls only the body branch. Gun and camera hang from the root instead, so
// neither the aim nor the view rocks with the wings.
GameObject* Jet(engine::World& world, const std::string& name, const JetTuning& tuning) {
    GameObject* root = world.CreateObject(name);
    // The nose points along the run (-z).
    GameObject* body = world.CreateObject("Body", root);
    FigureParts::AddAlongZ(world, body, "Fuselage", Shape::Capsule, kGrey, {1.0f, 6.0f, 1.0f},
                           Vec3(0.0f));
    FigureParts::Add(world, body, "Canopy", Shape::Sphere, kCanopy, {0.7f, 0.55f, 1.6f},
                     {0.0f, 0.45f, -1.3f});
    FigureParts::Add(world, body, "Wings", Shape::Box, kDarkGrey, {7.0f, 0.12f, 1.8f},
                     {0.0f, -0.1f, 0.3f});
    FigureParts::Add(world, body, "Tailplane", Shape::Box, kDarkGrey, {2.8f, 0.1f, 0.8f},
                     {0.0f, 0.1f, 2.6f});
    FigureParts::Add(world, body, "Fin", Shape::Box, kDarkGrey, {0.1f, 1.3f, 1.0f},
                     {0.0f, 0.75f, 2.5f});
    for (int side = -1; side <= 1; side += 2) {
        // The wing's upper face is at y = -0.04 and the disc's underside at -0.03, so the marking
        // lies just clear of the wing and does not flicker against it.
        FigureParts::Add(world, body, "Roundel", Shape::Cylinder, FigureParts::Colour(220, 40, 40),
                         {0.6f, 0.02f, 0.6f}, {2.4f * static_cast<float>(side), -0.02f, 0.3f});
    }
    GameObject* flame =
        FigureParts::Add(world, body, "Exhaust", Shape::Sphere, FigureParts::Colour(255, 160, 50),
                         {0.45f, 0.45f, 0.9f}, {0.0f, 0.0f, 3.2f});
    // The clip keeps plain pointers to the flame and the body. Both belong to the same figure as
    // the animator that runs it.
    engine::Transform* fl = &flame->transform();
    engine::Transform* b = &body->transform();
    auto* anim = body->AddComponent<engine::Animator>();
    anim->AddState("Fly", AnimationClip("Fly", 1.6f, true, [fl, b](float, float n) {
                       // Four pulses per 1.6 second loop, the flame's length going between 0.5 and
                       // 1.1 of its built size. The roll below makes one full swing of 4 degrees
                       // each way. Both are whole cycles, so the loop has no visible seam.
                       fl->SetLocalScale(Vec3(1.0f, 1.0f, 0.8f + 0.3f * std::sin(n * 8.0f * kPi)));
                       b->SetLocalEulerAngles({0.0f, 0.0f, 4.0f * std::sin(n * 2.0f * kPi)});
                   }));

    // The gun turret turns toward the aim; the bombs leave from its muzzle.
    GameObject* gun = FigureParts::Group(world, *root, "Gun", {0.0f, -0.7f, -1.6f});
    FigureParts::Add(world, gun, "Turret", Shape::Sphere, kDarkGrey, Vec3(0.55f), Vec3(0.0f));
    FigureParts::AddAlongZ(world, gun, "Barrel", Shape::Cylinder, FigureParts::Colour(30, 30, 35),
                           {0.16f, 1.0f, 0.16f}, {0.0f, 0.0f, 0.5f});
    // The barrel runs from 0 to 1 along the gun's local +z and the muzzle sits at its tip. The
    // gun's forward is therefore +z, the opposite of the jet's nose.
    GameObject* muzzle = FigureParts::Group(world, *gun, "Muzzle", {0.0f, 0.0f, 1.0f});

    // Above and behind, looking down the course ahead of the jet.
    GameObject* view = FigureParts::Group(world, *root, "JetCamera", {0.0f, 4.5f, 13.0f});
    // The half turn points the camera down the run, toward -z. Over the 13 units to the jet a 17
    // degree slope drops about 4 of the 4.5 units of height, so the jet appears slightly below the
    // middle of the view.
    view->transform().SetLocalEulerAngles({17.0f, 180.0f, 0.0f});
    auto* cam = view->AddComponent<engine::Camera>();
    cam->field_of_view = 60.0f;
    cam->far_clip = 400.0f;
    cam->background = FigureParts::Colour(150, 200, 235);
    cam->SetEnabled(false); // its first frame takes the view over

    auto* jet = root->AddComponent<game::Jet>();
    jet->cam = cam;
    // Transforms are held weakly through the lifetime of their objects, so the references lapse if
    // the gun or muzzle is destroyed.
    jet->gun = engine::Weak<engine::Transform>(&gun->transform(), gun->lifetime());
    jet->shoot = engine::Weak<engine::Transform>(&muzzle->transform(), muzzle->lifetime());
    jet->missile = TemplateTuning::Registered(world, tuning.bomb, JetTemplates::kBomb);
    jet->move_speed = tuning.move_speed;
    jet->flight_seconds = tuning.flight_seconds;
    jet->throw_dir_mult = tuning.throw_dir_mult;
    jet->throw_dir_offset = tuning.throw_dir_offset;
    jet->fly_audio = GameSounds::kJetRoar;
    jet->shoot_audio = GameSounds::kBombWhistle;
    return root;
}

// The bomb stands upright with its fins at the top, so it drops nose first along -y.
GameObject* Bomb(engine::World& world) {
    GameObject* root = world.CreateObject(JetTemplates::kBomb);
    FigureParts::Add(world, root, "Shell", Shape::Capsule, FigureParts::Colour(45, 50, 45),
                     {0.5f, 1.2f, 0.5f}, Vec3(0.0f));
    FigureParts::Add(world, root, "Band", Shape::Cylinder, FigureParts::Colour(240, 200, 40),
                     {0.52f, 0.12f, 0.52f}, {0.0f, 0.25f, 0.0f});
    FigureParts::Add(world, root, "Fins", Shape::Box, kDarkGrey, {0.8f, 0.3f, 0.08f},
                     {0.0f, 0.65f, 0.0f});
    auto* bomb = root->AddComponent<game::MissileBomb>();
    bomb->move_speed = 24.0f;
    // Given by name, so the explosion has to be registered in the same world by the time a bomb
    // bursts.
    bomb->explode_fx = PoliceTemplates::kExplosion;
    return root;
}

} // namespace

// Jet takes a name and a tuning, as the tuned registration expects; Bomb needs neither and goes in
// directly.
void JetTemplates::Register(engine::World& world) {
    TemplateTuning::RegisterEach<JetTuning>(world, {kJet}, Jet);
    world.RegisterTemplate(kBomb, [](engine::World& w) { return Bomb(w); });
}

} // namespace content
