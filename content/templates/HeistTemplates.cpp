/*
 * Registers and builds small effect objects and a falling bag out of primitive parts. The shower
 * and the puffs work alike: the builder makes its parts at the centre, pairs each with a
 * direction, and hands the list to AddBurst, whose clip then moves and scales them. Their SpawnFX
 * lifetime repeats the clip's length, so the two numbers must be changed together. The bag has no
 * clip, but a trigger sphere and a BagFall component.
 */
#include "content/templates/HeistTemplates.h"

#include "content/templates/FigureParts.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/fx/SpawnFX.h"
#include "game/puzzles/BagFall.h"

#include <cmath>
#include <vector>

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::World;
using Shape = FigureParts::Shape;

namespace {

// Parts flung out from the centre along their own directions as the clip
// runs, growing then shrinking away.
void AddBurst(GameObject& root, const std::vector<std::pair<GameObject*, Vec3>>& parts,
              float seconds, float rise) {
    auto* animator = root.AddComponent<engine::Animator>();
    // The clip keeps its own copy of the list, since the builder's vector is gone by the time it
    // plays. The part pointers are plain ones, which holds because the parts are children of the
    // object that carries the animator.
    animator->AddState(
        "Burst", engine::AnimationClip("Burst", seconds, false, [parts, rise](float, float n) {
            // Fast at first, then slowing: halfway through the clip a part is already 0.75 of the
            // way out.
            const float out = 1.0f - (1.0f - n) * (1.0f - n);
            // Scale runs from 0.2 up to 1.2 at the middle and back to 0.2, so the parts are still
            // there, though small, when the clip ends.
            const float size = std::sin(n * 3.14159f) + 0.2f;
            for (const auto& [part, dir] : parts) {
                part->transform().SetLocalPosition(dir * out + Vec3(0.0f, rise * n, 0.0f));
                part->transform().SetLocalScale(Vec3(size));
            }
        }));
}

} // namespace

void HeistTemplates::Register(World& world) {
    world.RegisterTemplate(kLootShower, [](World& w) { return BuildLootShower(w); });
    world.RegisterTemplate(kBagPoof,
                           [](World& w) { return BuildPuff(w, kBagPoof, 0.5f, 245, 245, 240); });
    world.RegisterTemplate(kDustPuff,
                           [](World& w) { return BuildPuff(w, kDustPuff, 0.9f, 190, 160, 120); });
    world.RegisterTemplate(kCliffBag, [](World& w) { return BuildCliffBag(w); });
}

GameObject* HeistTemplates::BuildLootShower(World& w) {
    GameObject* root = w.CreateObject(kLootShower);
    std::vector<std::pair<GameObject*, Vec3>> parts;
    const engine::Vec4 gold = FigureParts::Colour(250, 200, 40);
    const engine::Vec4 cash = FigureParts::Colour(70, 170, 80);
    for (int i = 0; i < 14; ++i) {
        // Fourteen steps of 0.449 make one full turn; times 3, neighbours in the list fly about 77
        // degrees apart, yet the directions still spread evenly without repeating.
        const float a = static_cast<float>(i) * 0.449f * 3.0f;
        const float up = 1.5f + static_cast<float>(i % 4) * 0.7f;
        const bool coin = i % 2 == 0;
        GameObject* part = FigureParts::Add(
            w, root, coin ? "Coin" : "Note", coin ? Shape::Cylinder : Shape::Box,
            coin ? gold : cash, coin ? Vec3(0.35f, 0.06f, 0.35f) : Vec3(0.5f, 0.03f, 0.25f),
            Vec3(0.0f));
        part->transform().SetLocalEulerAngles(
            {70.0f, a * 57.3f, 20.0f * static_cast<float>(i % 3)});
        // Wide along x and shallow along z, so the shower opens as a flat fan.
        parts.emplace_back(part, Vec3(std::cos(a) * 2.2f, up, std::sin(a) * 0.8f));
    }
    AddBurst(*root, parts, 1.6f, 1.0f);
    root->AddComponent<game::SpawnFX>()->lifetime = 1.6f;
    return root;
}

GameObject* HeistTemplates::BuildPuff(World& w, const char* name, float size, int r, int g, int b) {
    GameObject* root = w.CreateObject(name);
    std::vector<std::pair<GameObject*, Vec3>> parts;
    for (int i = 0; i < 7; ++i) {
        // A seventh of a full turn, in radians.
        const float a = static_cast<float>(i) * 0.8976f;
        GameObject* puff =
            FigureParts::Add(w, root, "Puff", Shape::Sphere, FigureParts::Colour(r, g, b, 0.85f),
                             Vec3(size), Vec3(0.0f));
        // The reach grows with the puff: size 0.5 sends its parts 0.7 out, size 0.9 sends them
        // 1.26.
        parts.emplace_back(puff,
                           Vec3(std::cos(a), 0.3f + 0.2f * static_cast<float>(i % 2), std::sin(a)) *
                               size * 1.4f);
    }
    AddBurst(*root, parts, 0.5f, size);
    root->AddComponent<game::SpawnFX>()->lifetime = 0.5f;
    return root;
}

GameObject* HeistTemplates::BuildCliffBag(World& w) {
    GameObject* root = w.CreateObject(kCliffBag);
    FigureParts::Add(w, root, "Sack", Shape::Sphere, FigureParts::Colour(196, 162, 102),
                     {0.9f, 1.0f, 0.8f}, Vec3(0.0f));
    FigureParts::Add(w, root, "Tie", Shape::Cylinder, FigureParts::Colour(150, 116, 64),
                     {0.25f, 0.2f, 0.25f}, {0.0f, 0.55f, 0.0f});
    FigureParts::Add(w, root, "Sign", Shape::Box, FigureParts::Colour(70, 170, 80),
                     {0.35f, 0.35f, 0.04f}, {0.0f, 0.0f, -0.41f});
    // The radius is half the sack's width of 0.9.
    root->AddComponent<engine::SphereCollider>(0.45f)->SetTrigger(true);
    root->AddComponent<game::BagFall>();
    return root;
}

} // namespace content
