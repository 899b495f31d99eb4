/*
 * Builds the jail heist: a room with its loot, a cell front with sliding bars, two gears and two
 * lamps, then the robber and the hints. The shared puzzle frame comes first and its finish last,
 * with the jail's own objects in between. The JailPuzzle component is made halfway through,
 * because the lamps, bars and gears built after it are wired straight into its fields. The camera
 * stands at negative z looking toward positive z, so a smaller z is nearer the player throughout.
 */
#include "content/scenes/JailSceneBuilder.h"

#include "content/scenes/PuzzleSceneBuilder.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "game/puzzles/JailPuzzle.h"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = FigureParts::Shape;

namespace {

const Vec4 kIron = FigureParts::Colour(150, 152, 162);
const Vec4 kFrame = FigureParts::Colour(120, 88, 60);
const Vec4 kMark = FigureParts::Colour(250, 210, 60);
const Vec4 kRust = FigureParts::Colour(150, 80, 45);
const Vec4 kBrass = FigureParts::Colour(210, 170, 60);
const Vec4 kBlack = FigureParts::Colour(15, 15, 18);
const Vec4 kStone = FigureParts::Colour(125, 115, 100);

// The bars' ends also set the cell's frame: the sill's top is at kBarBottom and the lintel's
// underside at kBarTop, so a bar is 3.5 long and fits exactly between them.
constexpr float kBarBottom = 0.35f;
constexpr float kBarTop = 3.85f;

// A gear facing the player, its teeth round the rim so its turn shows.
engine::Transform* AddGear(World& w, GameObject* parent, const char* name, const Vec3& at) {
    // Disc, hub, teeth and spoke all hang from this group, so turning the one transform returned
    // below turns the whole gear.
    GameObject* gear = FigureParts::Group(w, *parent, name, at);
    FigureParts::AddAlongZ(w, gear, "Disc", Shape::Cylinder, kBrass, {0.9f, 0.2f, 0.9f},
                           Vec3(0.0f));
    FigureParts::AddAlongZ(w, gear, "Hub", Shape::Cylinder, kRust, {0.3f, 0.3f, 0.3f},
                           {0.0f, 0.0f, -0.05f});
    // Ten teeth 36 degrees apart make the full circle. Each has its own group at the gear's
    // centre, and the turn goes on that group, so the cog 0.5 out is carried round to its place on
    // the rim. A different number of teeth needs a different angle.
    for (int i = 0; i < 10; ++i) {
        GameObject* tooth = FigureParts::Group(w, *gear, "Tooth", Vec3(0.0f));
        tooth->transform().SetLocalEulerAngles({0.0f, 0.0f, 36.0f * static_cast<float>(i)});
        FigureParts::Add(w, tooth, "Cog", Shape::Box, kBrass, {0.14f, 0.16f, 0.18f},
                         {0.0f, 0.5f, 0.0f});
    }
    // One red spoke, so a half-turn reads at a glance.
    FigureParts::Add(w, gear, "Spoke", Shape::Box, FigureParts::Colour(200, 40, 40),
                     {0.08f, 0.38f, 0.05f}, {0.0f, 0.2f, -0.12f});
    return &gear->transform();
}

} // namespace

void JailSceneBuilder::Register(World& world) {
    world.RegisterScene(kName, [](World& w) { Build(w); });
}

void JailSceneBuilder::Build(World& world) {
    const PuzzleSceneBuilder::Frame frame =
        PuzzleSceneBuilder::Begin(world, kTestLevel, {0.0f, 2.4f, -10.5f}, 3.0f, 1.0f,
                                  FigureParts::Colour(30, 26, 30), 55.0f);
    PuzzleSceneBuilder::AddDrag(world, kDragMax, kDragDecel);

    GameObject* room = world.CreateObject("Jailhouse");
    FigureParts::Add(world, room, "Floor", Shape::Box, FigureParts::Colour(105, 95, 80),
                     {30.0f, 0.2f, 30.0f}, {0.0f, -0.1f, 5.0f});
    FigureParts::Add(world, room, "BackWall", Shape::Box, kStone, {30.0f, 12.0f, 0.5f},
                     {0.0f, 6.0f, 3.0f});
    // The loot the robber came for, behind the bars.
    for (int i = 0; i < 3; ++i) {
        // Sacks at x -0.6, 0 and 0.6, and at z 1.8, between the bars near z 0 and the back wall's
        // face at 2.75.
        FigureParts::Add(world, room, "Sack", Shape::Sphere, FigureParts::Colour(196, 162, 102),
                         {0.8f, 0.9f, 0.7f}, {-0.6f + 0.6f * static_cast<float>(i), 0.45f, 1.8f});
    }

    GameObject* cell = world.CreateObject("Cell");
    // Half the opening: 0.7 * 3 = 2.1. The posts are centred at 2.25 and 0.3 wide, so they reach
    // from 2.1 to 2.4, flush with the ends of the 4.8 wide sill and lintel.
    const float half = kSlotSpacing * static_cast<float>(kBarsPerSide);
    FigureParts::Add(world, cell, "Sill", Shape::Box, kFrame, {2.0f * half + 0.6f, 0.3f, 0.4f},
                     {0.0f, kBarBottom - 0.15f, 0.0f});
    FigureParts::Add(world, cell, "Lintel", Shape::Box, kFrame, {2.0f * half + 0.6f, 0.3f, 0.4f},
                     {0.0f, kBarTop + 0.15f, 0.0f});
    for (int side = -1; side <= 1; side += 2) {
        FigureParts::Add(
            world, cell, "Post", Shape::Box, kFrame, {0.3f, kBarTop + 0.6f, 0.4f},
            {static_cast<float>(side) * (half + 0.15f), (kBarTop + 0.3f) / 2.0f, 0.0f});
    }

    auto* puzzle = world.CreateObject("JailPuzzle")->AddComponent<game::JailPuzzle>();
    puzzle->bar_max = kBarMax;
    puzzle->click_sound = GameSounds::kDialClick;
    // Set before the lamps are made, since they take their first colour from here and so start
    // unlit.
    puzzle->lamp_colour = FigureParts::Colour(90, 30, 25);
    puzzle->lamp_lit_colour = FigureParts::Colour(90, 255, 120);
    // A lamp on each post says when that side's bars are in line.
    for (int side = -1; side <= 1; side += 2) {
        GameObject* lamp = FigureParts::Add(
            world, cell, side < 0 ? "LampLeft" : "LampRight", Shape::Sphere, puzzle->lamp_colour,
            Vec3(0.42f), {static_cast<float>(side) * (half + 0.15f), kBarTop + 0.75f, -0.25f});
        (side < 0 ? puzzle->lamp_left : puzzle->lamp_right) =
            lamp->GetComponent<engine::ShapeRenderer>();
    }
    // Bars are added from the middle outward, at 0.35, 1.05 and 1.75 from the centre on either
    // side, the left side first. The side lists and jail_bars keep that order.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < kBarsPerSide; ++i) {
            const float x =
                static_cast<float>(side) * kSlotSpacing * (static_cast<float>(i) + 0.5f);
            // The bar's slot: a dark socket in the sill and the lintel. The bar
            // hangs from its slot, so its own x is how far out of line it is.
            GameObject* slot = FigureParts::Group(world, *cell, "Slot", {x, 0.0f, -0.21f});
            // Heights 0.2 and 4.0, the middles of the sill and the lintel. The layers step toward
            // the camera so that none hides in another: the frame's face is at z -0.2, the rim is
            // centred at -0.21, the socket at -0.22 and the bar at -0.31.
            for (const float y : {kBarBottom - 0.15f, kBarTop + 0.15f}) {
                FigureParts::Add(world, slot, "SocketRim", Shape::Box, kMark, {0.36f, 0.26f, 0.02f},
                                 {0.0f, y, 0.0f});
                FigureParts::Add(world, slot, "Socket", Shape::Box, kBlack, {0.22f, 0.16f, 0.02f},
                                 {0.0f, y, -0.01f});
            }
            GameObject* bar = FigureParts::Add(world, slot, "Bar", Shape::Cylinder, kIron,
                                               {0.16f, kBarTop - kBarBottom, 0.16f},
                                               {0.0f, (kBarTop + kBarBottom) / 2.0f, -0.1f});
            // Every bar goes into two lists, the one for the whole cell and the one for its side;
            // the transforms are the same, so a move made through either shows in both.
            puzzle->jail_bars.push_back(&bar->transform());
            (side < 0 ? puzzle->bars_left : puzzle->bars_right).push_back(&bar->transform());
            // The rack the side's gear drives rides on its middle bar.
            if (i == 1) {
                // 1.54 wide around the middle bar, so it reaches across the outer two, 0.7 away on
                // either side. As a child of the bar it slides along with it.
                FigureParts::Add(world, bar, "Rack", Shape::Box, kRust,
                                 {kSlotSpacing * 2.2f, 0.14f, 0.12f},
                                 {0.0f, (kBarTop - kBarBottom) / 2.0f - 0.35f, -0.1f});
            }
        }
    }
    // 1.5 spacings out is 1.05, the x of the middle bar's slot. The gears and the test for bar 1
    // above both count on three bars per side, so a change of kBarsPerSide must move them too.
    puzzle->gear_left =
        AddGear(world, cell, "GearLeft", {-kSlotSpacing * 1.5f, kBarTop + 0.75f, -0.4f});
    puzzle->gear_right =
        AddGear(world, cell, "GearRight", {kSlotSpacing * 1.5f, kBarTop + 0.75f, -0.4f});

    // On the player's side of the bars, off to the right near the post.
    puzzle->hero = PuzzleSceneBuilder::Hero(world, {2.3f, 0.0f, -1.2f}, 200.0f);
    PuzzleSceneBuilder::Dress(world, *puzzle);

    PuzzleSceneBuilder::Title(world, frame.canvas, "Break them out!");
    GameObject* tuto = UiKit::Node(world, frame.canvas, "Tutorial", {0.5f, 0.0f},
                                   {UiKit::kWidth, 600.0f}, {0.0f, 300.0f});
    PuzzleSceneBuilder::Hint(world, tuto, "Line every bar up with its slots.", 380.0f, 140.0f);
    PuzzleSceneBuilder::SideHints(world, tuto, "Drag up or down\nhere: left bars",
                                  "Drag up or down\nhere: right bars", 44, 120.0f, UiKit::kGold);
    // Both kinds of hint hang from this one node, so the puzzle can reach them all through it.
    puzzle->ui_tuto = tuto;

    PuzzleSceneBuilder::Finish(world);
}

} // namespace content
