/*
 * Builds the vault puzzle's scene out of simple shapes and wires it to the game components that
 * run it. The room and the vault come first, then the hero, and the puzzle component is given both
 * before it is dressed and the canvas gets its title and tutorial. The vault is a tree of groups:
 * the hinge carries the door, and the door carries three dials and a wheel, so turning one
 * transform moves everything below it. The Vault component receives the transforms that turn and
 * the renderers of the dials' marks. The player is on the negative z side throughout.
 */
#include "content/scenes/VaultSceneBuilder.h"

#include "content/scenes/PuzzleSceneBuilder.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "game/puzzles/Vault.h"
#include "game/puzzles/VaultPuzzle.h"
#include "game/puzzles/VaultUI.h"
#include "game/ui/UIPanel.h"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = FigureParts::Shape;

namespace {

const Vec4 kSteel = FigureParts::Colour(120, 128, 140);
const Vec4 kDarkSteel = FigureParts::Colour(70, 76, 88);
const Vec4 kChrome = FigureParts::Colour(205, 210, 220);
const Vec4 kBlack = FigureParts::Colour(20, 20, 24);
// Shared by the dial marks, the wheel's grips and the rope. The vault's unlit mark colour is read
// back from a notch, so it follows this too.
const Vec4 kRed = FigureParts::Colour(220, 40, 40);
const Vec4 kGold = FigureParts::Colour(250, 200, 40);

// A disc facing the player.
GameObject* Disc(World& w, GameObject* parent, const char* name, const Vec4& colour, float diameter,
                 float thickness, const Vec3& at) {
    return FigureParts::AddAlongZ(w, parent, name, Shape::Cylinder, colour,
                                  {diameter, thickness, diameter}, at);
}

// A dial on the door: a mount turned to face the player, so that a turn about
// the dial's own z axis reads clockwise on screen, and the turning part with
// its pointer. The red notch above it on the door is its mark.
engine::Transform* AddDial(World& w, GameObject& door, const char* name, const Vec3& at, float size,
                           engine::ShapeRenderer** mark) {
    // Two groups keep the half turn apart from the dial's own angle: the mount holds the 180
    // degrees, and the pivot inside starts at zero and is free to turn about z. Within the mount,
    // positive z points at the player, so larger z values below stand further out.
    GameObject* mount = FigureParts::Group(w, door, std::string(name) + "Mount", at);
    mount->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    GameObject* pivot = FigureParts::Group(w, *mount, name, Vec3(0.0f));
    Disc(w, pivot, "Face", kChrome, size, 0.12f, {0.0f, 0.0f, 0.06f});
    Disc(w, pivot, "Knob", kDarkSteel, size * 0.45f, 0.2f, {0.0f, 0.0f, 0.14f});
    // The pointer runs from 0.1 to 0.5 of the dial's size: on a 0.6 dial, from 0.06 to 0.3, which
    // is the face's edge. The knob covers its inner end.
    FigureParts::Add(w, pivot, "Pointer", Shape::Box, kBlack, {0.07f, size * 0.4f, 0.04f},
                     {0.0f, size * 0.3f, 0.13f});
    // Ticks round the face, so a turn shows even away from the pointer.
    for (int i = 1; i < 8; ++i) {
        // Each tick is an empty group at the dial's centre with its mark set off along y, so
        // turning the group carries the mark round the face. The loop starts at 1 because the
        // pointer already stands at 0 degrees; the rest fall at 45 to 315.
        GameObject* tick = FigureParts::Group(w, *pivot, "Tick", Vec3(0.0f));
        tick->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f * static_cast<float>(i)});
        FigureParts::Add(w, tick, "Mark", Shape::Box, kDarkSteel, {0.03f, 0.08f, 0.03f},
                         {0.0f, size * 0.42f, 0.13f});
    }
    // A child of the door rather than of the pivot, so it stays put while the dial turns. For a
    // 0.6 dial at y 0.45 it sits at 0.45 + 0.3 + 0.1 = 0.85.
    GameObject* notch =
        FigureParts::Add(w, &door, std::string(name) + "Notch", Shape::Box, kRed,
                         {0.14f, 0.14f, 0.05f}, at + Vec3(0.0f, size * 0.5f + 0.1f, 0.0f));
    notch->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    *mark = notch->GetComponent<engine::ShapeRenderer>();
    return &pivot->transform();
}

// Uses the same mount and pivot pair as a dial, so the returned transform also turns about a z
// axis that faces the player. Three spokes stand 120 degrees apart, each reaching 0.7 from the hub
// with a grip at its end.
engine::Transform* AddWheel(World& w, GameObject& door, const Vec3& at) {
    GameObject* mount = FigureParts::Group(w, door, "HandleMount", at);
    mount->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    GameObject* wheel = FigureParts::Group(w, *mount, "Handle", Vec3(0.0f));
    Disc(w, wheel, "Hub", kChrome, 0.3f, 0.25f, {0.0f, 0.0f, 0.12f});
    for (int i = 0; i < 3; ++i) {
        GameObject* spoke = FigureParts::Group(w, *wheel, "Spoke", Vec3(0.0f));
        spoke->transform().SetLocalEulerAngles({0.0f, 0.0f, 120.0f * static_cast<float>(i)});
        FigureParts::Add(w, spoke, "Bar", Shape::Box, kChrome, {0.09f, 0.7f, 0.09f},
                         {0.0f, 0.35f, 0.15f});
        FigureParts::Add(w, spoke, "Grip", Shape::Sphere, kRed, Vec3(0.16f), {0.0f, 0.72f, 0.15f});
    }
    return &wheel->transform();
}

game::Vault* BuildVault(World& w) {
    GameObject* root = w.CreateObject("Vault");
    FigureParts::Add(w, root, "Body", Shape::Box, kDarkSteel, {4.2f, 4.6f, 1.6f},
                     {0.0f, 2.3f, 0.8f});
    // What the door hides: the dark strongroom and its gold.
    FigureParts::Add(w, root, "Opening", Shape::Box, kBlack, {2.9f, 2.9f, 0.1f},
                     {0.0f, 2.3f, -0.01f});
    for (int i = 0; i < 6; ++i) {
        const float x = -0.6f + 0.6f * static_cast<float>(i % 3);
        // Whole-number division picks the row and the remainder the column: bar 4 is in row 1,
        // column 1, at x 0 and y 1.5.
        const float y = 1.2f + 0.3f * static_cast<float>(i / 3);
        FigureParts::Add(w, root, "GoldBar", Shape::Box, kGold, {0.5f, 0.25f, 0.8f}, {x, y, 0.6f});
    }
    Disc(w, root, "Frame", kSteel, 3.4f, 0.1f, {0.0f, 2.3f, -0.02f});

    // Hinged on its right edge, so it swings out towards the player.
    GameObject* hinge = FigureParts::Group(w, *root, "DoorPivot", {1.55f, 2.3f, -0.12f});
    // Undoes the hinge's offset, so the closed door is centred on the vault while still turning
    // about x 1.55, just outside the slab's radius of 1.5.
    GameObject* door = FigureParts::Group(w, *hinge, "Door", {-1.55f, 0.0f, 0.0f});
    // Each smaller disc is slightly thicker and further forward, putting the fronts at z -0.15,
    // -0.17 and -0.19. The steps keep the faces from lying in one plane, and the dials mount just
    // ahead of the last.
    Disc(w, door, "Slab", kSteel, 3.0f, 0.3f, Vec3(0.0f));
    Disc(w, door, "Rim", kChrome, 2.7f, 0.32f, {0.0f, 0.0f, -0.01f});
    Disc(w, door, "Plate", kSteel, 2.5f, 0.34f, {0.0f, 0.0f, -0.02f});
    FigureParts::Add(w, door, "HingeBlock", Shape::Box, kDarkSteel, {0.3f, 1.2f, 0.4f},
                     {1.5f, 0.0f, 0.0f});

    auto* vault = root->AddComponent<game::Vault>();
    vault->rotate_speed = VaultSceneBuilder::kRotateSpeed;
    vault->pivot1 = AddDial(w, *door, "Dial1", {-0.75f, 0.45f, -0.2f}, 0.6f, &vault->marks[0]);
    vault->pivot2 = AddDial(w, *door, "Dial2", {0.0f, 0.7f, -0.2f}, 0.5f, &vault->marks[1]);
    vault->pivot3 = AddDial(w, *door, "Dial3", {0.75f, 0.45f, -0.2f}, 0.6f, &vault->marks[2]);
    vault->click_sound = GameSounds::kDialClick;
    // Has to follow the AddDial calls, which fill the marks. If the first notch has no renderer,
    // mark_colour keeps its default.
    if (vault->marks[0]) {
        vault->mark_colour = vault->marks[0]->colour;
    }
    // Lit: a green that reads at once against the steel, a light rather than paint.
    vault->mark_lit_colour = FigureParts::Colour(90, 255, 120);
    // Turns the pivot, not the mount, so the half turn towards the player is kept. At 0 degrees
    // the pointer would stand exactly under its notch.
    vault->pivot2->SetLocalRotation(
        engine::math::Euler(0.0f, 0.0f, VaultSceneBuilder::kDial2Degrees));
    vault->handle = AddWheel(w, *door, {0.0f, -0.55f, -0.2f});
    // The hinge, not the door: turning the door's own transform would spin it about its centre.
    vault->door_pivot = &hinge->transform();
    return vault;
}

void BuildRoom(World& w) {
    GameObject* room = w.CreateObject("Strongroom");
    FigureParts::Add(w, room, "Floor", Shape::Box, FigureParts::Colour(150, 140, 120),
                     {30.0f, 0.2f, 30.0f}, {0.0f, -0.1f, 5.0f});
    // The wall's front is at z 1.65, just behind the vault's back at 1.6, and the floor's top is
    // at y 0, where the vault and pillars stand.
    FigureParts::Add(w, room, "Wall", Shape::Box, FigureParts::Colour(95, 110, 120),
                     {30.0f, 14.0f, 0.5f}, {0.0f, 7.0f, 1.9f});
    for (int side = -1; side <= 1; side += 2) {
        FigureParts::Add(w, room, "Pillar", Shape::Box, FigureParts::Colour(170, 160, 140),
                         {0.8f, 14.0f, 0.8f}, {3.1f * static_cast<float>(side), 7.0f, 1.4f});
    }
    FigureParts::Add(w, room, "Rope", Shape::Box, kRed, {6.0f, 0.06f, 0.06f}, {0.0f, 0.9f, -2.2f});
}

} // namespace

void VaultSceneBuilder::Register(World& world) {
    world.RegisterScene(kName, [](World& w) { Build(w); });
}

void VaultSceneBuilder::Build(World& world) {
    const PuzzleSceneBuilder::Frame frame = PuzzleSceneBuilder::Begin(
        world, kTestLevel, {0.0f, 2.6f, -9.5f}, 4.0f, 1.0f, FigureParts::Colour(40, 44, 56), 55.0f);
    PuzzleSceneBuilder::AddDrag(world, kDragMax, kDragDecel);
    BuildRoom(world);
    game::Vault* vault = BuildVault(world);

    // The hero stands on the side away from the hinge, about 3.57 from it. The door's far edge
    // sweeps a radius of about 3.05, so it passes him as it opens.
    engine::Animator* hero = PuzzleSceneBuilder::Hero(world, {-1.85f, 0.0f, -1.2f}, 160.0f);

    auto* puzzle = world.CreateObject("VaultPuzzle")->AddComponent<game::VaultPuzzle>();
    puzzle->vault = vault;
    puzzle->hero = hero;
    PuzzleSceneBuilder::Dress(world, *puzzle);

    auto* ui = frame.canvas->AddComponent<game::VaultUI>();
    ui->title = PuzzleSceneBuilder::Title(world, frame.canvas, "Crack the vault!");
    auto* tutorial = UiKit::Panel<game::UIPanel>(world, frame.canvas, "Tutorial");
    PuzzleSceneBuilder::Hint(world, &tutorial->gameObject(),
                             "Draw circles round the middle.\nClockwise turns the outer dials, "
                             "anticlockwise only the right one.\nPoint every dial at its red mark.",
                             260.0f);
    ui->tutorial = tutorial;

    PuzzleSceneBuilder::Finish(world);
}

} // namespace content
