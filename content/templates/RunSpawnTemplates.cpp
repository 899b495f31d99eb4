#include "content/templates/RunSpawnTemplates.h"

#include "content/opponents/PoliceTemplates.h"
#include "content/templates/AbilityTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/FigureParts.h"
#include "content/templates/ModelBuilder.h"
#include "content/tuning/BubbleTuning.h"
#include "content/tuning/TemplateTuning.h"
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
    box->explode_fx = PoliceTemplates::kExplosionSilent;
    box->explode_fx2 = EffectTemplates::kLootBurst;
    box->collect_fx = flying_loot;
    return root;
}

// A see-through bubble with the colour of what it releases at its heart, and
// an arrow over it for its first seconds. A tap on its volume pops it.
engine::GameObject* Bubble(engine::World& world, const std::string& name,
                           const BubbleTuning& tuning) {
    engine::GameObject* root = world.CreateObject(name);
    engine::GameObject* shell =
        FigureParts::Add(world, root, "Shell", Shape::Sphere,
                         FigureParts::Colour(200, 230, 255, 0.35f), Vec3(1.6f), Vec3(0.0f));
    const auto& c = tuning.colour;
    // What it holds, as a small model inside the shell, so the player sees
    // what a pop brings before tapping; the ball of colour stays for a bubble
    // without an icon.
    engine::GameObject* icon = world.CreateObject("Icon", shell);
    if (tuning.icon) {
        ModelBuilder::Build(world, *icon, *tuning.icon);
    } else {
        FigureParts::Add(world, shell, "Core", Shape::Sphere,
                         FigureParts::Colour(c.at(0), c.at(1), c.at(2)), Vec3(0.7f), Vec3(0.0f));
    }
    engine::GameObject* arrow =
        FigureParts::Add(world, root, "Arrow", Shape::Box, FigureParts::Colour(255, 220, 40),
                         {0.25f, 0.6f, 0.25f}, {0.0f, 1.6f, 0.0f});
    auto* volume = root->AddComponent<engine::SphereCollider>(0.9f);
    volume->SetTrigger(true);
    volume->SetGenerousTap(true); // a moving target: a near miss still pops it
    auto* bubble = root->AddComponent<game::AbilityBubble>();
    bubble->effect = tuning.Effect();
    bubble->value = tuning.value;
    bubble->ability_prefab = TemplateTuning::Registered(world, tuning.release, "");
    bubble->bubble = shell->weak();
    bubble->arrow = arrow->weak();
    bubble->pop_fx = AbilityTemplates::kBubblePop;
    return root;
}

} // namespace

void RunSpawnTemplates::Register(engine::World& world) {
    // Two constants share a name here: the unqualified kLootCash is the crate's own template,
    // while the one from AbilityTemplates names the loot that flies out.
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
        // Equal bounds leave no spread in the amount. The cash crate keeps the component's default
        // range.
        loot->value_min = 1;
        loot->value_max = 1;
        return box;
    });
    // A new kind of bubble needs its name in this list and a BubbleTuning to go with it; the
    // builder stays the same.
    TemplateTuning::RegisterEach<BubbleTuning>(
        world,
        {kBubbleCash, kBubbleBomb, kBubbleBodyguards, kBubbleHelicopter, kBubbleJet, kBubbleBull},
        Bubble);
}

} // namespace content
