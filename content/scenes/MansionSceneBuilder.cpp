#include "content/scenes/MansionSceneBuilder.h"

#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/ui/PanelTemplates.h"
#include "content/ui/ShopPanelTemplate.h"
#include "content/ui/UiKit.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/AssetStore.h"
#include "game/data/GlobalData.h"
#include "game/data/ShopData.h"
#include "game/data/TheData.h"
#include "game/meta/MansionObject.h"
#include "game/meta/MansionScene.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

#include <cmath>
#include <string>

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = FigureParts::Shape;

namespace {

GameObject* Part(World& world, GameObject* parent, const char* name, Shape shape, Vec4 colour,
                 Vec3 size, Vec3 at) {
    return FigureParts::Add(world, parent, name, shape, colour, size, at);
}

// A furnishing that shows once its item has been bought `from` times.
GameObject* Furnishing(World& world, const char* name, const char* item, int from, Vec3 at,
                       float yaw = 0.0f) {
    GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(at);
    o->transform().SetEulerAngles({0.0f, yaw, 0.0f});
    auto* f = o->AddComponent<game::MansionObject>();
    f->shop_item = game::AssetStore::Find<game::ShopData>(item);
    f->level_required = from;
    return o;
}

void BuildRoom(World& world) {
    GameObject* room = world.CreateObject("Room");
    Part(world, room, "Floor", Shape::Box, FigureParts::Colour(150, 100, 60), {14.0f, 0.2f, 10.0f},
         {0.0f, -0.1f, 0.0f});
    Part(world, room, "Rug", Shape::Box, FigureParts::Colour(150, 30, 45), {6.0f, 0.04f, 3.6f},
         {0.0f, 0.02f, 0.8f});
    Part(world, room, "BackWall", Shape::Box, FigureParts::Colour(235, 225, 200),
         {14.0f, 7.0f, 0.3f}, {0.0f, 3.5f, -4.0f});
    Part(world, room, "Skirting", Shape::Box, FigureParts::Colour(110, 70, 40),
         {14.0f, 0.4f, 0.35f}, {0.0f, 0.2f, -3.85f});
    Part(world, room, "LeftWall", Shape::Box, FigureParts::Colour(215, 200, 175),
         {0.3f, 7.0f, 10.0f}, {-6.5f, 3.5f, 0.5f});
    Part(world, room, "RightWall", Shape::Box, FigureParts::Colour(215, 200, 175),
         {0.3f, 7.0f, 10.0f}, {6.5f, 3.5f, 0.5f});
    // A tall window with the blue sky in it, and a plant in the corner.
    Part(world, room, "Window", Shape::Box, FigureParts::Colour(140, 200, 250), {2.0f, 2.6f, 0.1f},
         {-2.6f, 3.9f, -3.8f});
    Part(world, room, "Frame", Shape::Box, FigureParts::Colour(250, 250, 250), {0.15f, 2.6f, 0.15f},
         {-2.6f, 3.9f, -3.74f});
    Part(world, room, "Pot", Shape::Cylinder, FigureParts::Colour(180, 90, 50), {0.8f, 0.8f, 0.8f},
         {3.6f, 0.4f, -3.0f});
    Part(world, room, "Plant", Shape::Sphere, FigureParts::Colour(50, 140, 60), {1.4f, 1.8f, 1.4f},
         {3.6f, 1.6f, -3.0f});
    Part(world, room, "Lamp", Shape::Cylinder, FigureParts::Colour(250, 230, 150),
         {0.9f, 0.6f, 0.9f}, {-3.7f, 2.1f, -3.0f});
    Part(world, room, "LampPole", Shape::Cylinder, FigureParts::Colour(60, 60, 60),
         {0.12f, 1.8f, 0.12f}, {-3.7f, 0.9f, -3.0f});
}

void BuildFurnishings(World& world) {
    GameObject* sofa = Furnishing(world, "Sofa", "sofa", 1, {2.5f, 0.0f, -0.6f}, 90.0f);
    const Vec4 leather = FigureParts::Colour(120, 70, 40);
    Part(world, sofa, "Seat", Shape::Box, leather, {3.6f, 0.7f, 1.3f}, {0.0f, 0.45f, 0.0f});
    Part(world, sofa, "Back", Shape::Box, leather, {3.6f, 1.1f, 0.4f}, {0.0f, 1.1f, 0.6f});
    Part(world, sofa, "ArmL", Shape::Box, leather, {0.4f, 0.9f, 1.3f}, {-1.9f, 0.65f, 0.0f});
    Part(world, sofa, "ArmR", Shape::Box, leather, {0.4f, 0.9f, 1.3f}, {1.9f, 0.65f, 0.0f});
    Part(world, sofa, "Cushion", Shape::Box, FigureParts::Colour(200, 160, 60), {0.7f, 0.6f, 0.2f},
         {-1.0f, 1.0f, 0.35f});

    GameObject* tv = Furnishing(world, "BigTV", "big_tv", 1, {0.0f, 0.0f, -3.5f});
    Part(world, tv, "Cabinet", Shape::Box, FigureParts::Colour(60, 45, 35), {3.6f, 0.8f, 0.7f},
         {0.0f, 0.4f, 0.2f});
    Part(world, tv, "Screen", Shape::Box, FigureParts::Colour(25, 25, 30), {3.8f, 2.2f, 0.15f},
         {0.0f, 2.3f, 0.0f});
    Part(world, tv, "Picture", Shape::Box, FigureParts::Colour(70, 150, 240), {3.5f, 1.9f, 0.05f},
         {0.0f, 2.3f, 0.1f});

    GameObject* statue =
        Furnishing(world, "GoldenStatue", "golden_statue", 1, {-2.7f, 0.0f, -1.6f});
    Part(world, statue, "Pedestal", Shape::Box, FigureParts::Colour(230, 230, 235),
         {1.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.0f});
    const Vec4 gold = FigureParts::Colour(250, 200, 40);
    Part(world, statue, "Body", Shape::Capsule, gold, {0.6f, 1.4f, 0.6f}, {0.0f, 1.7f, 0.0f});
    Part(world, statue, "Head", Shape::Sphere, gold, {0.5f, 0.5f, 0.5f}, {0.0f, 2.7f, 0.0f});

    // Each purchase of the gold bars piles one more stack on the floor, three
    // to a row.
    for (int n = 1; n <= 6; ++n) {
        const int row = (n - 1) / 3;
        const float x = 1.3f * static_cast<float>(1 - (n - 1) % 3);
        GameObject* stack = Furnishing(world, ("GoldBars" + std::to_string(n)).c_str(), "gold_bars",
                                       n, {x, 0.0f, 2.4f + 1.0f * static_cast<float>(row)});
        for (int layer = 0; layer < 3; ++layer) {
            Part(world, stack, "Bar", Shape::Box, gold, {1.0f - 0.15f * layer, 0.3f, 0.5f},
                 {0.0f, 0.15f + 0.3f * static_cast<float>(layer), 0.0f});
        }
    }
}

// The grander goods a long campaign pays for, and the room's own makeovers.
void BuildGrandFurnishings(World& world) {
    const Vec4 gold = FigureParts::Colour(250, 200, 40);
    const Vec4 ink = FigureParts::Colour(25, 25, 30);
    const Vec4 glass = FigureParts::Colour(200, 235, 255, 0.45f);

    GameObject* tank = Furnishing(world, "SharkTank", "aquarium", 1, {-4.3f, 0.0f, -3.2f});
    Part(world, tank, "Stand", Shape::Box, ink, {2.2f, 0.8f, 1.0f}, {0.0f, 0.4f, 0.0f});
    Part(world, tank, "Water", Shape::Box, FigureParts::Colour(60, 150, 230), {2.1f, 1.6f, 0.9f},
         {0.0f, 1.6f, 0.0f});
    Part(world, tank, "Shark", Shape::Capsule, FigureParts::Colour(150, 160, 175),
         {0.3f, 0.9f, 0.3f}, {0.1f, 1.6f, 0.3f})
        ->transform()
        .SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Part(world, tank, "Fin", Shape::Box, FigureParts::Colour(150, 160, 175), {0.1f, 0.3f, 0.2f},
         {0.1f, 1.85f, 0.3f});

    GameObject* pool = Furnishing(world, "PoolTable", "pool_table", 1, {2.5f, 0.0f, 4.7f});
    const Vec4 wood = FigureParts::Colour(110, 60, 30);
    Part(world, pool, "Frame", Shape::Box, wood, {2.2f, 0.3f, 1.3f}, {0.0f, 0.95f, 0.0f});
    Part(world, pool, "Cloth", Shape::Box, FigureParts::Colour(30, 130, 60), {1.9f, 0.06f, 1.0f},
         {0.0f, 1.12f, 0.0f});
    for (float lx : {-0.9f, 0.9f}) {
        for (float lz : {-0.45f, 0.45f}) {
            Part(world, pool, "Leg", Shape::Box, wood, {0.2f, 0.8f, 0.2f}, {lx, 0.4f, lz});
        }
    }
    Part(world, pool, "Ball", Shape::Sphere, FigureParts::Colour(220, 40, 40), Vec3(0.14f),
         {0.3f, 1.2f, 0.1f});
    Part(world, pool, "Cue", Shape::Sphere, FigureParts::Colour(245, 245, 240), Vec3(0.14f),
         {-0.6f, 1.2f, -0.2f});

    GameObject* piano = Furnishing(world, "GrandPiano", "grand_piano", 1, {-2.5f, 0.0f, 4.7f});
    Part(world, piano, "Body", Shape::Box, ink, {2.0f, 0.5f, 1.3f}, {0.0f, 1.2f, 0.0f});
    Part(world, piano, "Keys", Shape::Box, FigureParts::Colour(245, 245, 240), {1.8f, 0.08f, 0.3f},
         {0.0f, 1.2f, 0.75f});
    Part(world, piano, "Lid", Shape::Box, ink, {1.9f, 0.06f, 1.2f}, {0.0f, 1.75f, -0.3f})
        ->transform()
        .SetLocalEulerAngles({35.0f, 0.0f, 0.0f});
    for (float lx : {-0.9f, 0.9f}) {
        Part(world, piano, "Leg", Shape::Box, ink, {0.15f, 0.95f, 0.15f}, {lx, 0.48f, 0.4f});
    }

    GameObject* light = Furnishing(world, "Chandelier", "chandelier", 1, {0.0f, 5.8f, -1.0f});
    Part(world, light, "Chain", Shape::Cylinder, gold, {0.06f, 1.4f, 0.06f}, {0.0f, 0.9f, 0.0f});
    Part(world, light, "Ring", Shape::Cylinder, gold, {1.8f, 0.12f, 1.8f}, Vec3(0.0f));
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.0472f;
        Part(world, light, "Crystal", Shape::Sphere, FigureParts::Colour(210, 240, 255),
             {0.2f, 0.4f, 0.2f}, {0.85f * std::cos(a), -0.3f, 0.85f * std::sin(a)});
    }
    Part(world, light, "Bulb", Shape::Sphere, FigureParts::Colour(255, 245, 190), Vec3(0.5f),
         {0.0f, -0.25f, 0.0f});

    // The marble lies just over the boards, under the rug.
    GameObject* marble = Furnishing(world, "MarbleFloor", "marble_floor", 1, Vec3(0.0f));
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 5; ++j) {
            const bool light_tile = (i + j) % 2 == 0;
            Part(world, marble, "Tile", Shape::Box,
                 light_tile ? FigureParts::Colour(240, 238, 232)
                            : FigureParts::Colour(170, 170, 180),
                 {2.0f, 0.02f, 2.0f},
                 {-6.0f + 2.0f * static_cast<float>(i), 0.005f,
                  -3.0f + 2.0f * static_cast<float>(j)});
        }
    }

    GameObject* throne = Furnishing(world, "GoldenThrone", "gold_throne", 1, {4.3f, 0.0f, -0.9f});
    Part(world, throne, "Seat", Shape::Box, gold, {1.4f, 0.8f, 1.3f}, {0.0f, 0.4f, 0.0f});
    Part(world, throne, "Back", Shape::Box, gold, {1.4f, 2.4f, 0.3f}, {0.0f, 1.6f, -0.6f});
    Part(world, throne, "Cushion", Shape::Box, FigureParts::Colour(180, 20, 40),
         {1.1f, 0.15f, 1.0f}, {0.0f, 0.86f, 0.05f});
    Part(world, throne, "Crown", Shape::Sphere, FigureParts::Colour(255, 230, 120), Vec3(0.35f),
         {0.0f, 2.95f, -0.6f});

    // Velvet hangs a hair in front of each wall, above the skirting.
    GameObject* velvet = Furnishing(world, "VelvetWalls", "velvet_walls", 1, Vec3(0.0f));
    const Vec4 red = FigureParts::Colour(130, 15, 35);
    Part(world, velvet, "Back", Shape::Box, red, {13.0f, 6.5f, 0.02f}, {0.0f, 3.65f, -3.83f});
    Part(world, velvet, "Left", Shape::Box, red, {0.02f, 6.5f, 9.6f}, {-6.34f, 3.65f, 0.5f});
    Part(world, velvet, "Right", Shape::Box, red, {0.02f, 6.5f, 9.6f}, {6.34f, 3.65f, 0.5f});
    Part(world, velvet, "Trim", Shape::Box, gold, {13.0f, 0.15f, 0.05f}, {0.0f, 6.8f, -3.82f});

    // Framed posters high on the back wall, clear of the window.
    GameObject* wall = Furnishing(world, "WallOfFame", "wanted_wall", 1, {3.6f, 0.0f, -3.78f});
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            const Vec3 at{-1.1f + 1.1f * static_cast<float>(i), 4.0f + 1.3f * static_cast<float>(j),
                          0.0f};
            Part(world, wall, "Frame", Shape::Box, gold, {0.95f, 1.15f, 0.04f}, at);
            Part(world, wall, "Poster", Shape::Box, FigureParts::Colour(235, 220, 180),
                 {0.8f, 1.0f, 0.05f}, at);
            Part(world, wall, "Face", Shape::Sphere, FigureParts::Colour(60, 45, 35),
                 {0.35f, 0.4f, 0.06f}, at + Vec3(0.0f, 0.1f, 0.01f));
            Part(world, wall, "Reward", Shape::Box, FigureParts::Colour(180, 30, 30),
                 {0.6f, 0.12f, 0.06f}, at + Vec3(0.0f, -0.32f, 0.01f));
        }
    }

    // The robber himself in gold, front and centre.
    GameObject* statue = Furnishing(world, "StatueOfYou", "gold_robber", 1, {0.0f, 0.0f, 4.9f});
    Part(world, statue, "Plinth", Shape::Box, ink, {1.1f, 0.6f, 1.1f}, {0.0f, 0.3f, 0.0f});
    Part(world, statue, "Legs", Shape::Box, gold, {0.5f, 0.9f, 0.3f}, {0.0f, 1.05f, 0.0f});
    Part(world, statue, "Torso", Shape::Box, gold, {0.65f, 0.75f, 0.38f}, {0.0f, 1.85f, 0.0f});
    Part(world, statue, "Head", Shape::Sphere, gold, Vec3(0.5f), {0.0f, 2.5f, 0.0f});
    Part(world, statue, "Beanie", Shape::Sphere, FigureParts::Colour(230, 170, 20),
         {0.52f, 0.34f, 0.52f}, {0.0f, 2.65f, 0.0f});
    Part(world, statue, "Sack", Shape::Sphere, gold, {0.6f, 0.65f, 0.5f}, {0.0f, 1.9f, -0.4f});

    GameObject* diamonds =
        Furnishing(world, "DiamondDisplay", "diamond_case", 1, {-4.2f, 0.0f, 0.6f});
    Part(world, diamonds, "Plinth", Shape::Box, ink, {1.2f, 1.1f, 1.2f}, {0.0f, 0.55f, 0.0f});
    Part(world, diamonds, "Glass", Shape::Box, glass, {1.1f, 1.1f, 1.1f}, {0.0f, 1.65f, 0.0f});
    Part(world, diamonds, "Stone", Shape::Sphere, FigureParts::Colour(140, 220, 255),
         {0.5f, 0.6f, 0.5f}, {0.0f, 1.6f, 0.0f});
}

void BuildInterface(World& world, game::MansionScene* mansion) {
    GameObject* canvas = UiKit::Canvas(world, "MansionCanvas", 0);
    engine::Image* banner = UiKit::Sticker(world, canvas, "Banner", "", {0.5f, 1.0f}, {1080, 170},
                                           {0, -85}, Vec4(0.0f, 0.0f, 0.0f, 0.55f));
    UiKit::Label(world, &banner->gameObject(), "Title", "Your Mansion", 84, Vec2(0.5f), {1000, 150},
                 Vec2(0.0f), UiKit::kGold);
    UiKit::ButtonWith(world, canvas, "MapButton", "button_blue", "Map", {0.0f, 0.0f}, {420, 160},
                      {260, 130}, [mansion] { mansion->OnClickMap(); });
    UiKit::ButtonWith(world, canvas, "BuyButton", "button_yellow", "Shop", {1.0f, 0.0f}, {420, 160},
                      {-260, 130}, [mansion] { mansion->OnClickBuy(); });
    ShopPanelTemplate::Build(world, canvas);
    PanelTemplates::BuildWelcome(world, canvas, "Welcome home!",
                                 "Everything you buy for your home in the shop shows up here. "
                                 "Tap Shop to go shopping, Map to head back out.");
    PanelTemplates::BuildCurtain(world);
}

} // namespace

void MansionSceneBuilder::Register(World& world) {
    world.RegisterScene(kName, [](World& w) { Build(w); });
}

void MansionSceneBuilder::Build(World& world) {
    world.CreateObject("TheData")->AddComponent<game::TheData>()->data = game::GlobalData::Asset();
    world.CreateObject("TheAudio")->AddComponent<game::TheAudio>();
    world.CreateObject("Vibration")->AddComponent<game::Vibration>();
    auto* mansion = world.CreateObject("MansionScene")->AddComponent<game::MansionScene>();
    mansion->music_map = {GameSounds::kHubMusic[1]};

    auto* look = world.CreateObject("RenderSettings")->AddComponent<engine::RenderSettings>();
    look->ambient = {0.55f, 0.5f, 0.45f};
    GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({50.0f, 25.0f, 0.0f});
    sun->AddComponent<engine::DirectionalLight>(Vec3(1.0f, 0.92f, 0.8f), 1.0f);

    GameObject* view = world.CreateObject("View");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->transform().SetPosition(kCameraAt);
    view->transform().SetRotation(
        engine::math::LookRotation(engine::math::SafeNormalize(kCameraLooksAt - kCameraAt)));
    auto* camera = view->AddComponent<engine::Camera>();
    camera->background = {0.2f, 0.15f, 0.12f, 1.0f};
    camera->field_of_view = 60.0f;

    BuildRoom(world);
    BuildFurnishings(world);
    BuildGrandFurnishings(world);
    BuildInterface(world, mansion);
}

} // namespace content
