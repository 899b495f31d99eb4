#include "content/templates/AbilityTemplates.h"

#include "content/opponents/PoliceTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/FigureParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/abilities/AimCross.h"
#include "game/abilities/AlcoholSplash.h"
#include "game/abilities/Barrel.h"
#include "game/abilities/BigBomb.h"
#include "game/abilities/CollectFX.h"
#include "game/abilities/CollectLootFX.h"
#include "game/abilities/Donut.h"
#include "game/abilities/TNT.h"
#include "game/abilities/TargetCross.h"

#include <cmath>

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = FigureParts::Shape;

namespace {

const Vec4 kDynamite = FigureParts::Colour(200, 40, 40);
const Vec4 kFuse = FigureParts::Colour(240, 220, 180);
const Vec4 kGlassGreen = FigureParts::Colour(70, 150, 70, 0.85f);
const Vec4 kRag = FigureParts::Colour(250, 140, 40);
const Vec4 kDough = FigureParts::Colour(220, 160, 90);
const Vec4 kIcing = FigureParts::Colour(250, 130, 190);
const Vec4 kIron = FigureParts::Colour(35, 35, 40);
const Vec4 kWood = FigureParts::Colour(150, 100, 55);
const Vec4 kHoop = FigureParts::Colour(90, 90, 95);
const Vec4 kSanitizer = FigureParts::Colour(150, 220, 255, 0.6f);
const Vec4 kCash = FigureParts::Colour(70, 170, 80);
const Vec4 kToken = FigureParts::Colour(150, 80, 210);
const Vec4 kMarker = FigureParts::Colour(255, 255, 255);

// A short-lived flash of the given colours; gone after the blasts' flash time.
GameObject* Flash(World& w, const char* name, const Vec4& outer, const Vec4& inner, float size) {
    GameObject* root = w.CreateObject(name);
    FigureParts::Add(w, root, "Outer", Shape::Sphere, outer, Vec3(size), Vec3(0.0f));
    FigureParts::Add(w, root, "Inner", Shape::Sphere, inner, Vec3(size * 0.55f), Vec3(0.0f));
    w.Destroy(root, AbilityTemplates::kFlashSeconds);
    return root;
}

// A stick fired from its HUD button goes up and back over the hero's shoulder;
// at this launch speed it comes down among the officers chasing a few units
// behind him (about 9 back, 5 to 7 when one is close and the throw shortens),
// not far down the street where nobody is.
game::TNT& LobbedAtTheChasers(game::TNT& stick) {
    stick.throw_distance = 1.1f;
    return stick;
}

GameObject* Dynamite(World& w) {
    GameObject* root = w.CreateObject(AbilityTemplates::kTnt);
    FigureParts::Add(w, root, "Stick", Shape::Cylinder, kDynamite, {0.16f, 0.5f, 0.16f},
                     Vec3(0.0f));
    FigureParts::Add(w, root, "Fuse", Shape::Cylinder, kFuse, {0.03f, 0.15f, 0.03f},
                     {0.0f, 0.32f, 0.0f});
    LobbedAtTheChasers(*root->AddComponent<game::TNT>()).explosion = PoliceTemplates::kExplosion;
    return root;
}

// The fire bottle flies and bursts like dynamite, in flames.
GameObject* FireBottle(World& w) {
    GameObject* root = w.CreateObject(AbilityTemplates::kMolotov);
    FigureParts::Add(w, root, "Bottle", Shape::Cylinder, kGlassGreen, {0.18f, 0.35f, 0.18f},
                     Vec3(0.0f));
    FigureParts::Add(w, root, "Rag", Shape::Sphere, kRag, Vec3(0.12f), {0.0f, 0.25f, 0.0f});
    LobbedAtTheChasers(*root->AddComponent<game::TNT>()).explosion = AbilityTemplates::kFireBurst;
    return root;
}

GameObject* ThrownDonut(World& w) {
    GameObject* root = w.CreateObject(AbilityTemplates::kDonut);
    GameObject* ring = FigureParts::Add(w, root, "Dough", Shape::Cylinder, kDough,
                                        {0.5f, 0.14f, 0.5f}, {0.0f, 0.07f, 0.0f});
    FigureParts::Add(w, ring, "Icing", Shape::Cylinder, kIcing, {0.46f, 0.04f, 0.46f},
                     {0.0f, 0.07f, 0.0f});
    // Backward and up: it lands about ten units behind the hand, among the
    // chasers, or half as far when one is already close.
    root->AddComponent<game::Donut>()->start_velocity = Vec3(0.0f, 1.0f, 1.6f);
    return root;
}

GameObject* Bomb(World& w) {
    GameObject* root = w.CreateObject(AbilityTemplates::kBigBomb);
    FigureParts::Add(w, root, "Shell", Shape::Sphere, kIron, Vec3(1.2f), {0.0f, 0.6f, 0.0f});
    FigureParts::Add(w, root, "Fuse", Shape::Cylinder, kFuse, {0.08f, 0.3f, 0.08f},
                     {0.0f, 1.3f, 0.0f});
    root->AddComponent<engine::SphereCollider>(1.0f, Vec3(0.0f, 0.6f, 0.0f))->SetTrigger(true);
    root->AddComponent<game::BigBomb>()->explode_prefab = AbilityTemplates::kBigBlast;
    return root;
}

// A wedge that rises toward the hero: cars coming up from behind drive up it.
GameObject* Ramp(World& w) {
    GameObject* root = w.CreateObject(AbilityTemplates::kRamp);
    root->SetTag("Ramp");
    GameObject* slope = FigureParts::Add(w, root, "Slope", Shape::Box, kWood, {3.0f, 0.2f, 3.2f},
                                         {0.0f, 0.5f, 0.0f});
    slope->transform().SetLocalEulerAngles({-18.0f, 0.0f, 0.0f});
    root->AddComponent<engine::BoxCollider>(Vec3(3.0f, 1.2f, 3.0f), Vec3(0.0f, 0.6f, 0.0f))
        ->SetTrigger(true);
    return root;
}

GameObject* RollingBarrel(World& w) {
    GameObject* root = w.CreateObject(AbilityTemplates::kBarrel);
    GameObject* body = FigureParts::Add(w, root, "Staves", Shape::Cylinder, kWood,
                                        {0.9f, 1.1f, 0.9f}, {0.0f, 0.45f, 0.0f});
    body->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    for (float x : {-0.35f, 0.35f}) {
        FigureParts::Add(w, body, "Hoop", Shape::Cylinder, kHoop, {0.95f, 0.06f, 0.95f},
                         {0.0f, x, 0.0f});
    }
    root->AddComponent<engine::SphereCollider>(0.6f, Vec3(0.0f, 0.45f, 0.0f))->SetTrigger(true);
    root->AddComponent<game::Barrel>();
    return root;
}

GameObject* Splash(World& w) {
    GameObject* root = w.CreateObject(AbilityTemplates::kSplash);
    FigureParts::Add(w, root, "Puddle", Shape::Cylinder, kSanitizer, {3.5f, 0.04f, 3.5f},
                     {0.0f, 0.02f, 0.0f});
    root->AddComponent<engine::BoxCollider>(Vec3(3.5f, 1.0f, 3.5f), Vec3(0.0f, 0.5f, 0.0f))
        ->SetTrigger(true);
    root->AddComponent<game::AlcoholSplash>()->splash_particle = AbilityTemplates::kSplashDrops;
    return root;
}

GameObject* FlyingLoot(World& w, const char* name, const Vec4& colour) {
    GameObject* root = w.CreateObject(name);
    FigureParts::Add(w, root, "Loot", Shape::Box, colour, {0.35f, 0.2f, 0.2f}, Vec3(0.0f));
    root->AddComponent<game::CollectLootFX>()->collect_fx = AbilityTemplates::kCollectSparkle;
    return root;
}

GameObject* Sparkle(World& w) {
    GameObject* root = w.CreateObject(AbilityTemplates::kCollectSparkle);
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 90.0f;
        GameObject* star =
            FigureParts::Add(w, root, "Star", Shape::Box, FigureParts::Colour(255, 240, 120, 0.8f),
                             Vec3(0.12f), Vec3(0.0f));
        star->transform().SetLocalPosition(engine::math::Euler(0.0f, a, 0.0f) *
                                           Vec3(0.0f, 1.6f, 0.5f));
    }
    root->AddComponent<game::CollectFX>();
    return root;
}

GameObject* AimMarker(World& w) {
    GameObject* root = w.CreateObject(AbilityTemplates::kAimCross);
    GameObject* sprite = w.CreateObject("Cross", root);
    sprite->AddComponent<engine::ShapeRenderer>(Shape::Box, kMarker, Vec3(0.6f, 0.08f, 0.02f));
    GameObject* ring = w.CreateObject("Ring", root);
    auto* fill = ring->AddComponent<engine::Image>("ring_cooldown");
    fill->fill_method = engine::Image::FillMethod::Radial360;
    root->AddComponent<game::AimCross>()->cooldown_fill = fill;
    return root;
}

// An arrow that points down at the marked enemy from just over his head: red,
// edged in near-black so that it stands out from a dark road, a pale sky and
// white snow alike. Its tip is the object's origin, so at any size it keeps
// clear of the head below it; it faces the camera along +z.
GameObject* TargetMarker(World& w) {
    GameObject* root = w.CreateObject(AbilityTemplates::kTargetCross);
    const float width = 0.9f;
    const float height = 0.75f;
    const float edge = 0.09f;
    // The edge is the arrow grown about the centre of its inscribed circle,
    // so it is as wide all round.
    const float side = std::sqrt(width * width / 4.0f + height * height);
    const float inradius = width * height / (width + 2.0f * side);
    const float grow = (inradius + edge) / inradius;
    const float in_centre = height - inradius;    // above the arrow's own tip
    const float lift = in_centre * (grow - 1.0f); // puts the edge's tip, the lowest, on the origin
    const auto arrow = [&](const char* name, const Vec4& colour, float k, float z) {
        GameObject* part =
            FigureParts::Add(w, root, name, Shape::Prism, colour, {width * k, height * k, 0.04f},
                             {0.0f, lift + in_centre - (height / 2.0f - inradius) * k, z});
        part->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f}); // apex down
        return part;
    };
    // The fill first: it is the sprite the fade is read from. The run's light
    // falls from straight above, so a face turned to the camera gets only the
    // ambient share of it; the fill is made that much brighter to show its
    // own colour, a sticker rather than a shaded part of the street.
    const auto& f = AbilityTemplates::kTargetFill;
    const auto& e = AbilityTemplates::kTargetEdge;
    const Vec4 fill = FigureParts::Colour(f[0], f[1], f[2]);
    const Vec3 ambient = engine::RenderSettings().ambient; // the run scenes keep it
    arrow("Sight", Vec4(Vec3(fill) / ambient, 1.0f), 1.0f, 0.03f);
    arrow("Edge", FigureParts::Colour(e[0], e[1], e[2]), grow, 0.0f);
    root->AddComponent<game::TargetCross>();
    return root;
}

} // namespace

void AbilityTemplates::Register(World& world) {
    world.RegisterTemplate(kTnt, [](World& w) { return Dynamite(w); });
    world.RegisterTemplate(kMolotov, [](World& w) { return FireBottle(w); });
    world.RegisterTemplate(kDonut, [](World& w) { return ThrownDonut(w); });
    world.RegisterTemplate(kBigBomb, [](World& w) { return Bomb(w); });
    world.RegisterTemplate(kRamp, [](World& w) { return Ramp(w); });
    world.RegisterTemplate(kBarrel, [](World& w) { return RollingBarrel(w); });
    world.RegisterTemplate(kSplash, [](World& w) { return Splash(w); });
    // The fire burst, the big blast and the other blasts it may name.
    EffectTemplates::Register(world);
    world.RegisterTemplate(kSplashDrops, [](World& w) {
        return Flash(w, kSplashDrops, kSanitizer, FigureParts::Colour(230, 250, 255, 0.8f), 1.2f);
    });
    world.RegisterTemplate(kBubblePop, [](World& w) {
        return Flash(w, kBubblePop, FigureParts::Colour(200, 230, 255, 0.5f),
                     FigureParts::Colour(255, 255, 255, 0.7f), 2.0f);
    });
    world.RegisterTemplate(kLootCash, [](World& w) { return FlyingLoot(w, kLootCash, kCash); });
    world.RegisterTemplate(kLootZorbel,
                           [](World& w) { return FlyingLoot(w, kLootZorbel, kToken); });
    world.RegisterTemplate(kCollectSparkle, [](World& w) { return Sparkle(w); });
    world.RegisterTemplate(kAimCross, [](World& w) { return AimMarker(w); });
    world.RegisterTemplate(kTargetCross, [](World& w) { return TargetMarker(w); });
}

} // namespace content
