#include "content/templates/RunSpawnTemplates.h"

#include "content/templates/FigureParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace content {

using engine::Vec3;
using engine::Vec4;
using Shape = FigureParts::Shape;

namespace {

// A crate on the course: green for cash, violet for Zorbel tokens.
engine::GameObject* LootBox(engine::World& world, const char* name, const Vec4& colour,
                            const Vec4& band) {
    engine::GameObject* root = world.CreateObject(name);
    root->SetTag("LootBox");
    FigureParts::Add(world, root, "Crate", Shape::Box, colour, Vec3(0.9f), {0.0f, 0.45f, 0.0f});
    FigureParts::Add(world, root, "Band", Shape::Box, band, {0.95f, 0.2f, 0.95f},
                     {0.0f, 0.45f, 0.0f});
    return root;
}

// A see-through bubble with the colour of what it releases at its heart.
engine::GameObject* Bubble(engine::World& world, const char* name, const Vec4& core) {
    engine::GameObject* root = world.CreateObject(name);
    FigureParts::Add(world, root, "Shell", Shape::Sphere, FigureParts::Colour(200, 230, 255, 0.35f),
                     Vec3(1.6f), Vec3(0.0f));
    FigureParts::Add(world, root, "Core", Shape::Sphere, core, Vec3(0.7f), Vec3(0.0f));
    return root;
}

} // namespace

void RunSpawnTemplates::Register(engine::World& world) {
    world.RegisterTemplate(kLootCash, [](engine::World& w) {
        return LootBox(w, kLootCash, FigureParts::Colour(60, 170, 80),
                       FigureParts::Colour(250, 220, 70));
    });
    world.RegisterTemplate(kLootZorbel, [](engine::World& w) {
        return LootBox(w, kLootZorbel, FigureParts::Colour(140, 70, 200),
                       FigureParts::Colour(240, 240, 255));
    });
    world.RegisterTemplate(kBubbleCash, [](engine::World& w) {
        return Bubble(w, kBubbleCash, FigureParts::Colour(80, 200, 90));
    });
    world.RegisterTemplate(kBubbleBomb, [](engine::World& w) {
        return Bubble(w, kBubbleBomb, FigureParts::Colour(30, 30, 30));
    });
    world.RegisterTemplate(kBubbleBodyguards, [](engine::World& w) {
        return Bubble(w, kBubbleBodyguards, FigureParts::Colour(230, 120, 30));
    });
    world.RegisterTemplate(kBubbleHelicopter, [](engine::World& w) {
        return Bubble(w, kBubbleHelicopter, FigureParts::Colour(40, 90, 255));
    });
    world.RegisterTemplate(kBubbleJet, [](engine::World& w) {
        return Bubble(w, kBubbleJet, FigureParts::Colour(180, 190, 200));
    });
    world.RegisterTemplate(kBubbleBull, [](engine::World& w) {
        return Bubble(w, kBubbleBull, FigureParts::Colour(150, 60, 30));
    });
}

} // namespace content
