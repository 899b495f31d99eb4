#include "content/templates/RunSpawnTemplates.h"

#include "content/templates/AbilityTemplates.h"
#include "content/templates/FigureParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/abilities/AbilityBubble.h"
#include "game/abilities/LootBox.h"

namespace content {

using engine::Vec3;
using engine::Vec4;
using Shape = FigureParts::Shape;

namespace {

const Vec4 kSkin = FigureParts::Colour(232, 184, 150);
const Vec4 kBlack = FigureParts::Colour(25, 25, 30);
const Vec4 kSiren = FigureParts::Colour(40, 90, 255);
const Vec4 kSirenRed = FigureParts::Colour(235, 40, 40);
const Vec4 kGlass = FigureParts::Colour(120, 170, 210);

// An officer: navy uniform, peaked cap, badge; the heavy one is broader and
// wears riot grey, so the two read apart at a distance.
engine::GameObject* Officer(engine::World& world, const char* name, const Vec4& uniform,
                            float girth) {
    engine::GameObject* root = world.CreateObject(name);
    root->SetTag("Enemy");
    FigureParts::Add(world, root, "Legs", Shape::Box, kBlack, {0.45f * girth, 0.8f, 0.3f},
                     {0.0f, 0.4f, 0.0f});
    FigureParts::Add(world, root, "Body", Shape::Capsule, uniform, {0.6f * girth, 0.9f, 0.4f},
                     {0.0f, 1.15f, 0.0f});
    FigureParts::Add(world, root, "Badge", Shape::Box, FigureParts::Colour(250, 210, 60),
                     {0.12f, 0.12f, 0.05f}, {0.15f, 1.35f, -0.2f * girth});
    FigureParts::Add(world, root, "Head", Shape::Sphere, kSkin, Vec3(0.42f), {0.0f, 1.8f, 0.0f});
    FigureParts::Add(world, root, "Cap", Shape::Cylinder, uniform, {0.46f, 0.14f, 0.46f},
                     {0.0f, 2.03f, 0.0f});
    FigureParts::Add(world, root, "Peak", Shape::Box, kBlack, {0.36f, 0.04f, 0.2f},
                     {0.0f, 1.98f, -0.22f});
    return root;
}

// A police car or truck: white body with blue doors, a glass cabin and the
// light bar, nose toward -z, the way the run goes.
engine::GameObject* Vehicle(engine::World& world, const char* name, const Vec3& body) {
    engine::GameObject* root = world.CreateObject(name);
    root->SetTag("Car");
    const Vec4 white = FigureParts::Colour(240, 240, 245);
    FigureParts::Add(world, root, "Body", Shape::Box, white, body,
                     {0.0f, 0.35f + body.y / 2, 0.0f});
    FigureParts::Add(world, root, "Doors", Shape::Box, FigureParts::Colour(30, 60, 160),
                     {body.x + 0.02f, body.y * 0.5f, body.z * 0.35f},
                     {0.0f, 0.35f + body.y / 2, 0.0f});
    const float cabin_top = 0.35f + body.y;
    FigureParts::Add(world, root, "Cabin", Shape::Box, kGlass,
                     {body.x * 0.85f, 0.6f, body.z * 0.45f}, {0.0f, cabin_top + 0.3f, 0.1f});
    FigureParts::Add(world, root, "SirenBlue", Shape::Box, kSiren, {0.35f, 0.15f, 0.25f},
                     {-0.2f, cabin_top + 0.68f, 0.1f});
    FigureParts::Add(world, root, "SirenRed", Shape::Box, kSirenRed, {0.35f, 0.15f, 0.25f},
                     {0.2f, cabin_top + 0.68f, 0.1f});
    for (int side = -1; side <= 1; side += 2) {
        for (int axle = -1; axle <= 1; axle += 2) {
            FigureParts::Add(world, root, "Wheel", Shape::Cylinder, kBlack, {0.6f, 0.25f, 0.6f},
                             {side * body.x / 2, 0.3f, axle * body.z * 0.33f})
                ->transform()
                .SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        }
    }
    return root;
}

// A crate on the course: green for cash, violet for Zorbel tokens. Running
// into it does nothing; blasts, barrels and splashes burst it.
engine::GameObject* LootBox(engine::World& world, const char* name, const Vec4& colour,
                            const Vec4& band, game::LootType type, const char* flying_loot) {
    engine::GameObject* root = world.CreateObject(name);
    root->SetTag("LootBox");
    FigureParts::Add(world, root, "Crate", Shape::Box, colour, Vec3(0.9f), {0.0f, 0.45f, 0.0f});
    FigureParts::Add(world, root, "Band", Shape::Box, band, {0.95f, 0.2f, 0.95f},
                     {0.0f, 0.45f, 0.0f});
    root->AddComponent<engine::BoxCollider>(Vec3(0.9f), Vec3(0.0f, 0.45f, 0.0f))->SetTrigger(true);
    auto* box = root->AddComponent<game::LootBox>();
    box->type = type;
    box->explode_fx = RunSpawnTemplates::kExplosionSilent;
    box->collect_fx = flying_loot;
    return root;
}

// A see-through bubble with the colour of what it releases at its heart, and
// an arrow over it for its first seconds. A tap on its volume pops it.
engine::GameObject* Bubble(engine::World& world, const char* name, const Vec4& core,
                           game::BubbleEffect effect, const char* release = "", int32_t value = 0) {
    engine::GameObject* root = world.CreateObject(name);
    engine::GameObject* shell =
        FigureParts::Add(world, root, "Shell", Shape::Sphere,
                         FigureParts::Colour(200, 230, 255, 0.35f), Vec3(1.6f), Vec3(0.0f));
    FigureParts::Add(world, shell, "Core", Shape::Sphere, core, Vec3(0.7f), Vec3(0.0f));
    engine::GameObject* arrow =
        FigureParts::Add(world, root, "Arrow", Shape::Box, FigureParts::Colour(255, 220, 40),
                         {0.25f, 0.6f, 0.25f}, {0.0f, 1.6f, 0.0f});
    root->AddComponent<engine::SphereCollider>(0.9f)->SetTrigger(true);
    auto* bubble = root->AddComponent<game::AbilityBubble>();
    bubble->effect = effect;
    bubble->value = value;
    bubble->ability_prefab = release;
    bubble->bubble = shell->weak();
    bubble->arrow = arrow->weak();
    bubble->pop_fx = AbilityTemplates::kBubblePop;
    return root;
}

// A blast's flash; it clears itself away.
engine::GameObject* Flash(engine::World& world, const char* name, float size) {
    engine::GameObject* root = world.CreateObject(name);
    FigureParts::Add(world, root, "Fire", Shape::Sphere, FigureParts::Colour(255, 150, 40, 0.9f),
                     Vec3(size), Vec3(0.0f));
    FigureParts::Add(world, root, "Core", Shape::Sphere, FigureParts::Colour(255, 240, 160),
                     Vec3(size * 0.55f), Vec3(0.0f));
    world.Destroy(root, RunSpawnTemplates::kFlashSeconds);
    return root;
}

} // namespace

void RunSpawnTemplates::Register(engine::World& world) {
    world.RegisterTemplate(kRunner, [](engine::World& w) {
        return Officer(w, kRunner, FigureParts::Colour(30, 45, 110), 1.0f);
    });
    world.RegisterTemplate(kRunnerHeavy, [](engine::World& w) {
        return Officer(w, kRunnerHeavy, FigureParts::Colour(80, 85, 95), 1.35f);
    });
    world.RegisterTemplate(kCar, [](engine::World& w) {
        return Vehicle(w, kCar, {1.8f, 0.7f, 4.0f});
    });
    world.RegisterTemplate(kTruck, [](engine::World& w) {
        return Vehicle(w, kTruck, {2.4f, 1.4f, 6.0f});
    });
    world.RegisterTemplate(kLootCash, [](engine::World& w) {
        return LootBox(w, kLootCash, FigureParts::Colour(60, 170, 80),
                       FigureParts::Colour(250, 220, 70), game::LootType::Cash,
                       AbilityTemplates::kLootCash);
    });
    world.RegisterTemplate(kLootZorbel, [](engine::World& w) {
        auto* box = LootBox(w, kLootZorbel, FigureParts::Colour(140, 70, 200),
                            FigureParts::Colour(240, 240, 255), game::LootType::ZORBEL,
                            AbilityTemplates::kLootZorbel);
        // One token a box: three make the run's bonus.
        auto* loot = box->GetComponent<game::LootBox>();
        loot->value_min = 1;
        loot->value_max = 1;
        return box;
    });
    world.RegisterTemplate(kBubbleCash, [](engine::World& w) {
        return Bubble(w, kBubbleCash, FigureParts::Colour(80, 200, 90), game::BubbleEffect::Money,
                      "", kBubbleCashValue);
    });
    world.RegisterTemplate(kBubbleBomb, [](engine::World& w) {
        return Bubble(w, kBubbleBomb, FigureParts::Colour(30, 30, 30), game::BubbleEffect::Bomb,
                      AbilityTemplates::kBigBomb);
    });
    world.RegisterTemplate(kBubbleBodyguards, [](engine::World& w) {
        return Bubble(w, kBubbleBodyguards, FigureParts::Colour(230, 120, 30),
                      game::BubbleEffect::Guards);
    });
    world.RegisterTemplate(kBubbleHelicopter, [](engine::World& w) {
        return Bubble(w, kBubbleHelicopter, FigureParts::Colour(40, 90, 255),
                      game::BubbleEffect::Helico);
    });
    world.RegisterTemplate(kBubbleJet, [](engine::World& w) {
        return Bubble(w, kBubbleJet, FigureParts::Colour(180, 190, 200), game::BubbleEffect::Jet);
    });
    world.RegisterTemplate(kBubbleBull, [](engine::World& w) {
        return Bubble(w, kBubbleBull, FigureParts::Colour(150, 60, 30), game::BubbleEffect::Toro);
    });
    world.RegisterTemplate(kExplosion, [](engine::World& w) { return Flash(w, kExplosion, 3.0f); });
    world.RegisterTemplate(kExplosionSilent,
                           [](engine::World& w) { return Flash(w, kExplosionSilent, 2.0f); });
}

} // namespace content
