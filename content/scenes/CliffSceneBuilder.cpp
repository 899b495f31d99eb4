/*
 * Builds the puzzle in which a bag dropped from a cliff top must land in a rolling cart. The
 * helpers make the cliff's ledges, the accomplice and the cart, and Build hands their pointers,
 * the camera's two viewpoints and the tuning values to one CliffPuzzle. The objects stay in the
 * World, so the puzzle's pointers hold only while those objects exist. The camera component has to
 * be added before the puzzle looks it up.
 */
#include "content/scenes/CliffSceneBuilder.h"

#include "content/scenes/PuzzleSceneBuilder.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/templates/HeistTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/puzzles/CliffCamera.h"
#include "game/puzzles/CliffPuzzle.h"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = FigureParts::Shape;

namespace {

const Vec4 kRock = FigureParts::Colour(176, 104, 64);
const Vec4 kDarkRock = FigureParts::Colour(130, 72, 44);
const Vec4 kSand = FigureParts::Colour(225, 190, 130);
const Vec4 kWood = FigureParts::Colour(190, 130, 75);

// The cliff face's ledges and boulders, one arrangement per group.
GameObject* SlideGroup(World& w, GameObject* cliff, int variant) {
    // Three variants share one formula: the variant shifts the whole row sideways by 0.6, widens
    // the ledges by 0.3 and reorders the heights.
    GameObject* group = FigureParts::Group(w, *cliff, "Slides", Vec3(0.0f));
    for (int i = 0; i < 5; ++i) {
        // Multiplying by 7 modulo 11 scatters the heights without repeats inside a group. Variant
        // 0 gives k = 0, 7, 3, 10, 6 and so y = 3, 11.4, 6.6, 15 and 10.2; the largest k, 10,
        // keeps even the boulder on top below the cliff's edge at 17.
        const float k = static_cast<float>((i * 7 + variant * 3) % 11);
        const float x = -4.0f + 2.0f * static_cast<float>(i) + 0.6f * static_cast<float>(variant);
        const float y = 3.0f + k * 1.2f;
        // The cliff's face is at z = 3 and the ledge spans 2.3 to 3.1, so it is sunk 0.1 into the
        // rock and leaves no gap behind it.
        FigureParts::Add(w, group, "Ledge", Shape::Box, kDarkRock,
                         {1.6f + 0.3f * static_cast<float>(variant), 0.5f, 0.8f}, {x, y, 2.7f});
        FigureParts::Add(w, group, "Boulder", Shape::Sphere, kRock, Vec3(0.9f),
                         {x + 0.4f, y + 0.6f, 2.6f});
    }
    return group;
}

// The position is that of her feet, with the parts stacked up from there. She faces -z, towards
// the camera: the ponytail is on the +z side and the arm on the -z side.
GameObject* BuildAccomplice(World& w, const Vec3& at) {
    GameObject* girl = w.CreateObject("Accomplice");
    girl->transform().SetPosition(at);
    const Vec4 top = FigureParts::Colour(230, 60, 120);
    FigureParts::Add(w, girl, "Legs", Shape::Box, FigureParts::Colour(40, 48, 92),
                     {0.4f, 0.8f, 0.25f}, {0.0f, 0.4f, 0.0f});
    FigureParts::Add(w, girl, "Body", Shape::Box, top, {0.5f, 0.65f, 0.3f}, {0.0f, 1.15f, 0.0f});
    FigureParts::Add(w, girl, "Head", Shape::Sphere, FigureParts::Colour(232, 176, 140), Vec3(0.4f),
                     {0.0f, 1.7f, 0.0f});
    FigureParts::Add(w, girl, "Hair", Shape::Sphere, FigureParts::Colour(240, 200, 60),
                     {0.44f, 0.3f, 0.44f}, {0.0f, 1.83f, 0.03f});
    FigureParts::Add(w, girl, "Ponytail", Shape::Capsule, FigureParts::Colour(240, 200, 60),
                     {0.14f, 0.45f, 0.14f}, {0.0f, 1.6f, 0.25f});
    // Her arm held out over the edge, the bag hanging from it.
    GameObject* arm = FigureParts::Add(w, girl, "Arm", Shape::Capsule, top, {0.13f, 0.6f, 0.13f},
                                       {0.25f, 1.4f, -0.3f});
    arm->transform().SetLocalEulerAngles({-70.0f, 0.0f, 0.0f});
    return girl;
}

// The parts are children of the cart, so moving its transform carries the panels, wheels and catch
// zone together.
GameObject* BuildCart(World& w) {
    GameObject* cart = w.CreateObject("Cart");
    cart->transform().SetPosition({0.0f, 0.0f, CliffSceneBuilder::kCartZ});
    FigureParts::Add(w, cart, "Bed", Shape::Box, kWood, {2.0f, 0.15f, 1.4f}, {0.0f, 0.5f, 0.0f});
    // One loop serves two axes: s places a side panel along x and an end panel along z, and the
    // inner loop adds two wheels, four in all. The wheels are 0.5 across and centred at 0.25, so
    // they rest on the sand.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        FigureParts::Add(w, cart, "Side", Shape::Box, kWood, {0.12f, 0.8f, 1.4f},
                         {s * 0.95f, 0.95f, 0.0f});
        FigureParts::Add(w, cart, "End", Shape::Box, kWood, {2.0f, 0.8f, 0.12f},
                         {0.0f, 0.95f, s * 0.65f});
        for (int end = -1; end <= 1; end += 2) {
            FigureParts::AddAlongZ(w, cart, "Wheel", Shape::Cylinder,
                                   FigureParts::Colour(40, 40, 44), {0.5f, 0.12f, 0.5f},
                                   {s * 0.7f, 0.25f, static_cast<float>(end) * 0.75f});
        }
    }
    // A yellow band round the rim: the target from the cliff top.
    FigureParts::Add(w, cart, "Rim", Shape::Box, FigureParts::Colour(250, 210, 60),
                     {2.1f, 0.1f, 1.5f}, {0.0f, 1.35f, 0.0f});
    // The zone spans y = 0.8 to 1.4, its top level with the top of the rim, so a bag counts as it
    // drops into the cart and not when it touches a wheel or the outside low down. It is a trigger
    // and doesn't stop the bag itself.
    GameObject* zone = FigureParts::Group(w, *cart, "CatchZone", {0.0f, 1.1f, 0.0f});
    zone->SetTag("WinZone");
    zone->AddComponent<engine::BoxCollider>(Vec3(1.8f, 0.6f, 1.4f))->SetTrigger(true);
    return cart;
}

} // namespace

void CliffSceneBuilder::Register(World& world) {
    world.RegisterScene(kName, [](World& w) { Build(w); });
}

void CliffSceneBuilder::Build(World& world) {
    // Kept in a variable because the upper viewpoint reuses its x and z.
    const Vec3 bottom{0.0f, 3.2f, -15.0f};
    const PuzzleSceneBuilder::Frame frame = PuzzleSceneBuilder::Begin(
        world, kTestLevel, bottom, -6.0f, 1.0f, FigureParts::Colour(120, 180, 235), 60.0f);
    // Must come before the GetComponent call below, which would otherwise find no CliffCamera to
    // give the puzzle.
    frame.camera->AddComponent<game::CliffCamera>();
    PuzzleSceneBuilder::AddDrag(world, 0.1f, 1.0f);

    // Centred at z = 10, the sand reaches from -20 to 40 and so passes beneath the camera at z =
    // -15.
    GameObject* ground = FigureParts::Add(world, nullptr, "Sand", Shape::Box, kSand,
                                          {60.0f, 0.2f, 60.0f}, {0.0f, -0.1f, 10.0f});
    ground->SetTag("Floor");
    ground->AddComponent<engine::BoxCollider>(Vec3(60.0f, 0.2f, 60.0f));

    GameObject* cliff = world.CreateObject("Cliff");
    FigureParts::Add(world, cliff, "Face", Shape::Box, kRock, {40.0f, kCliffTop, 8.0f},
                     {0.0f, kCliffTop / 2.0f, 7.0f});
    FigureParts::Add(world, cliff, "Edge", Shape::Box, kDarkRock, {40.0f, 0.4f, 8.4f},
                     {0.0f, kCliffTop, 7.0f});
    // Straight above the starting view at y = 15.5, so going from one to the other is a purely
    // vertical climb of 12.3.
    GameObject* top_view =
        FigureParts::Group(world, *cliff, "TopView", {bottom.x, kCliffTop - 1.5f, bottom.z});

    auto* puzzle = world.CreateObject("CliffPuzzle")->AddComponent<game::CliffPuzzle>();
    for (int variant = 0; variant < 3; ++variant) {
        puzzle->slide_groups.push_back(SlideGroup(world, cliff, variant));
    }
    // The edge slab is 0.4 thick and centred on kCliffTop, so its upper side, where she stands, is
    // 0.2 higher.
    puzzle->volley_girl = BuildAccomplice(world, {0.0f, kCliffTop + 0.2f, 3.4f});
    // Her z of 3.4 less 0.9 puts the hand at 2.5, out beyond the slab's front at 2.8. The puzzle
    // keeps the transform's address, so this group must live as long as the puzzle uses it.
    puzzle->volley_girl_hand =
        &FigureParts::Group(world, *puzzle->volley_girl, "Hand", {0.25f, 1.2f, -0.9f})->transform();
    puzzle->cam = frame.camera->GetComponent<game::CliffCamera>();
    puzzle->bag_prefab = HeistTemplates::kCliffBag;
    puzzle->cam_pos_top = &top_view->transform();
    puzzle->cart = BuildCart(world);
    puzzle->cart_speed = kCartSpeed;
    puzzle->cart_max = kCartMax;
    puzzle->fail_fx = HeistTemplates::kDustPuff;
    puzzle->fail = GameSounds::kHeistFail;

    puzzle->hero = PuzzleSceneBuilder::Hero(world, {3.4f, 0.0f, 2.2f}, 200.0f);
    PuzzleSceneBuilder::Dress(world, *puzzle);

    PuzzleSceneBuilder::Title(world, frame.canvas, "Catch the loot!");
    // Both hints hang on one node, so the puzzle can deal with them through a single pointer.
    GameObject* tuto = UiKit::Node(world, frame.canvas, "Tutorial", {0.5f, 0.0f},
                                   {UiKit::kWidth, 400.0f}, {0.0f, 200.0f});
    PuzzleSceneBuilder::SideHints(world, tuto, "< Hold here:\ncart left",
                                  "Hold here: >\ncart right", 48, 140.0f,
                                  Vec4(1.0f, 0.95f, 0.6f, 1.0f));
    puzzle->ui_tuto = tuto;

    PuzzleSceneBuilder::Finish(world);
}

} // namespace content
