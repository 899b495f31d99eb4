/*
 * Assembles one puzzle scene from simple shapes, colliders and game components. Register ties the
 * builder to the scene's name, and Build then lays the stage in order: gallery, puzzle, prize,
 * beams, bag, hero and captions. The helpers return the components that the puzzle must know, and
 * Build stores them in the puzzle's fields, while the lasers are linked to it by no pointer and
 * carry a tag instead. Placement comes from the header's constants, so the prize, its rail and the
 * beams' sweep move together when those change.
 */
#include "content/scenes/ArtSceneBuilder.h"

#include "content/scenes/PuzzleSceneBuilder.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/templates/HeistTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/PlayerControls.h"
#include "game/puzzles/ArtPuzzle.h"
#include "game/puzzles/LaserMove.h"
#include "game/puzzles/RobBag.h"
#include "game/puzzles/RobObject.h"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = FigureParts::Shape;

namespace {

const Vec4 kGilt = FigureParts::Colour(215, 170, 60);
const Vec4 kLaser = FigureParts::Colour(255, 40, 40);
// Tall enough to cross every throw that reaches the prize, which passes the
// beams at about two units up.
constexpr float kBeam = 3.2f;

// Parts added under the wall are placed from its centre, which stands at y 7 because the wall is
// 14 high and rests on the floor.
void BuildGallery(World& w) {
    GameObject* floor =
        FigureParts::Add(w, nullptr, "Floor", Shape::Box, FigureParts::Colour(120, 80, 60),
                         {30.0f, 0.2f, 30.0f}, {0.0f, -0.1f, 0.0f});
    floor->SetTag("Floor");
    floor->AddComponent<engine::BoxCollider>(Vec3(30.0f, 0.2f, 30.0f));
    // Set back by half its thickness, so the front face, not the centre, lies at kWallZ.
    GameObject* wall =
        FigureParts::Add(w, nullptr, "Wall", Shape::Box, FigureParts::Colour(150, 40, 50),
                         {30.0f, 14.0f, 0.5f}, {0.0f, 7.0f, ArtSceneBuilder::kWallZ - 0.25f});
    wall->AddComponent<engine::BoxCollider>(Vec3(30.0f, 14.0f, 0.5f));
    // Taking off 7 turns a world height into one measured from the wall's centre: 3.5 + 0.9 - 7 =
    // -2.6, which puts the rail at 4.4, just above the prize.
    FigureParts::Add(w, wall, "Rail", Shape::Box, kGilt, {30.0f, 0.12f, 0.1f},
                     {0.0f, ArtSceneBuilder::kPrizeY + 0.9f - 7.0f, 0.3f});
    FigureParts::Add(w, wall, "Skirting", Shape::Box, FigureParts::Colour(70, 40, 30),
                     {30.0f, 0.4f, 0.1f}, {0.0f, -6.8f, 0.3f});
}

// The prize's two looks hang on one sliding body: the painting in its gilt
// frame, and the jewel on its cushion in a glass case.
game::RobObject* BuildPrize(World& w, game::ArtPuzzle& puzzle) {
    GameObject* prize = w.CreateObject("Prize");
    prize->transform().SetPosition(
        {0.0f, ArtSceneBuilder::kPrizeY, ArtSceneBuilder::kWallZ + 0.4f});
    auto* body = prize->AddComponent<engine::Rigidbody>();
    // Kinematic, so the prize is moved by code and a hit from the bag cannot push it off its line.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    // One box serves both looks: it is as wide and high as the frame and encloses the glass case,
    // so the target is the same size for either. Its back, at -5.6 - 0.4 = -6, just meets the
    // wall.
    prize->AddComponent<engine::BoxCollider>(Vec3(1.4f, 1.1f, 0.8f));

    GameObject* art = FigureParts::Group(w, *prize, "Painting", Vec3(0.0f));
    FigureParts::Add(w, art, "Frame", Shape::Box, kGilt, {1.4f, 1.1f, 0.3f}, {0.0f, 0.0f, -0.2f});
    // Slightly deeper than the frame about the same centre, so the canvas shows 0.01 in front of
    // it instead of being hidden inside.
    FigureParts::Add(w, art, "Canvas", Shape::Box, FigureParts::Colour(60, 110, 170),
                     {1.15f, 0.85f, 0.32f}, {0.0f, 0.0f, -0.2f});
    FigureParts::Add(w, art, "Sun", Shape::Sphere, FigureParts::Colour(250, 210, 70), Vec3(0.25f),
                     {0.3f, 0.2f, -0.05f});
    FigureParts::Add(w, art, "Hill", Shape::Sphere, FigureParts::Colour(80, 160, 70),
                     {0.9f, 0.35f, 0.1f}, {-0.15f, -0.3f, -0.04f});
    // Both looks are built every time and neither is hidden here; the puzzle receives them in
    // separate groups so that they can be told apart.
    puzzle.art_group.push_back(art);

    GameObject* jewel = FigureParts::Group(w, *prize, "Jewel", Vec3(0.0f));
    FigureParts::Add(w, jewel, "Cushion", Shape::Box, FigureParts::Colour(120, 30, 80),
                     {1.0f, 0.3f, 0.6f}, {0.0f, -0.35f, 0.0f});
    GameObject* gem =
        FigureParts::Add(w, jewel, "Gem", Shape::Sphere, FigureParts::Colour(120, 230, 255),
                         {0.45f, 0.55f, 0.45f}, {0.0f, 0.05f, 0.0f});
    gem->transform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    FigureParts::Add(w, jewel, "Case", Shape::Box, FigureParts::Colour(220, 240, 255, 0.3f),
                     {1.1f, 1.0f, 0.7f}, Vec3(0.0f));
    puzzle.jewel_group.push_back(jewel);

    auto* valuable = prize->AddComponent<game::RobObject>();
    valuable->move_radius = ArtSceneBuilder::kPrizeSlide;
    return valuable;
}

// The beam starts at from_x, and travel is signed: a negative value sends it towards the left.
// Raising the centre to half of kBeam makes the beam run from the floor up to 3.2.
void AddLaser(World& w, float from_x, float travel, float speed) {
    GameObject* laser = w.CreateObject("Laser");
    laser->SetTag("Laser");
    laser->transform().SetPosition({from_x, kBeam / 2.0f, ArtSceneBuilder::kLaserZ});
    FigureParts::Add(w, laser, "Beam", Shape::Box, kLaser, {0.07f, kBeam, 0.07f}, Vec3(0.0f));
    FigureParts::Add(w, laser, "Glow", Shape::Box, FigureParts::Colour(255, 120, 120, 0.35f),
                     {0.22f, kBeam, 0.22f}, Vec3(0.0f));
    for (const float y : {-kBeam / 2.0f, kBeam / 2.0f}) {
        FigureParts::Add(w, laser, "Emitter", Shape::Box, FigureParts::Colour(50, 50, 56),
                         {0.3f, 0.25f, 0.3f}, {0.0f, y, 0.0f});
    }
    // Deep along the throw, so no frame's step of the bag can skip it.
    laser->AddComponent<engine::BoxCollider>(Vec3(0.12f, kBeam, 1.2f))->SetTrigger(true);
    auto* move = laser->AddComponent<game::LaserMove>();
    move->move_direction = {travel, 0.0f, 0.0f};
    move->move_speed = speed;
}

game::RobBag* BuildBag(World& w) {
    GameObject* bag = w.CreateObject("Bag");
    bag->transform().SetPosition(ArtSceneBuilder::kBagAt);
    GameObject* model = FigureParts::Group(w, *bag, "Model", Vec3(0.0f));
    FigureParts::Add(w, model, "Sack", Shape::Sphere, FigureParts::Colour(196, 162, 102),
                     {0.8f, 0.8f, 0.7f}, Vec3(0.0f));
    FigureParts::Add(w, model, "Tie", Shape::Cylinder, FigureParts::Colour(150, 116, 64),
                     {0.2f, 0.16f, 0.2f}, {0.0f, 0.44f, 0.0f});
    // The radius is half the sack's 0.8 width, so the collider fits what is seen; a change to one
    // needs the other.
    bag->AddComponent<engine::SphereCollider>(0.4f);
    // Without gravity the bag stays at its starting point, a little above the floor, until
    // something moves it.
    bag->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* rob = bag->AddComponent<game::RobBag>();
    rob->model = model;
    rob->poof_fx = HeistTemplates::kBagPoof;
    rob->knock_sound = GameSounds::kPunch;
    rob->burn_sound = GameSounds::kHeistFail;
    return rob;
}

} // namespace

void ArtSceneBuilder::Register(World& world) {
    // The lambda captures nothing and builds in the World it is handed, so it holds no reference
    // to the one used for registering.
    world.RegisterScene(kName, [](World& w) { Build(w); });
}

void ArtSceneBuilder::Build(World& world) {
    const PuzzleSceneBuilder::Frame frame = PuzzleSceneBuilder::Begin(
        world, kTestLevel, kCameraAt, kCameraPitch, -1.0f, FigureParts::Colour(40, 20, 25), 65.0f);
    world.CreateObject("Controls")->AddComponent<game::PlayerControls>();
    BuildGallery(world);

    // Made before the prize, since BuildPrize adds the two looks to the puzzle's groups.
    auto* puzzle = world.CreateObject("ArtPuzzle")->AddComponent<game::ArtPuzzle>();
    puzzle->rob_object = BuildPrize(world, *puzzle);
    // The two beams cover the prize's whole slide from opposite ends: this one from -1.8 by +3.6
    // to 1.8, the next from 1.8 by -3.6 to -1.8. Their speeds differ, so they do not stay mirror
    // images of each other.
    AddLaser(world, -kPrizeSlide, 2.0f * kPrizeSlide, 1.5f);
    AddLaser(world, kPrizeSlide, -2.0f * kPrizeSlide, 2.3f);
    puzzle->rob_bag = BuildBag(world);

    puzzle->hero = PuzzleSceneBuilder::Hero(world, {-1.2f, 0.0f, 0.6f}, 200.0f);
    // Comes after the prize, bag and hero are set, so the puzzle passed on already has them.
    PuzzleSceneBuilder::Dress(world, *puzzle);

    PuzzleSceneBuilder::Title(world, frame.canvas, "Bag the prize!");
    PuzzleSceneBuilder::Hint(world, frame.canvas,
                             "Tap the prize to throw your bag at it:\nit falls right in. "
                             "Lasers burn the bag!",
                             1500.0f, 200.0f);

    PuzzleSceneBuilder::Finish(world);
}

} // namespace content
