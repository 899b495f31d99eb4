/*
 * Builds the living room in one pass: services, the MansionScene component, light and camera, then
 * the shell of the room, the furnishings and the interface. Every furnishing is created whatever
 * the player owns; its MansionObject carries the shop item and the number of purchases it waits
 * for, and nothing here reads what was bought. The MansionScene component has to exist before
 * BuildInterface, whose buttons call it through a captured pointer. A further piece of furniture
 * is one Furnishing call with its parts parented to the object returned.
 */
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
    // The parts added later are children of this object with offsets of their own, so the position
    // and the yaw, in degrees, given here move the whole piece.
    GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(at);
    o->transform().SetEulerAngles({0.0f, yaw, 0.0f});
    auto* f = o->AddComponent<game::MansionObject>();
    // The item is looked up in the asset store by its own key, separate from the object's name, so
    // several objects can depend on one item.
    f->shop_item = game::AssetStore::Find<game::ShopData>(item);
    f->level_required = from;
    return o;
}

// The room has no ceiling and no front wall because the camera looks in from there, at y 7.5 over
// walls 7 high. The floor's top is y 0, the level the furnishings stand on, and shapes are placed
// by their centres.
void BuildRoom(World& world) {
    GameObject* room = world.CreateObject("Room");
    Part(world, room, "Floor", Shape::Box, FigureParts::Colour(150, 100, 60), {14.0f, 0.2f, 10.0f},
         {0.0f, -0.1f, 0.0f});
    // At 0.04 thick and centred on 0.02 the rug lies on the floor with its top just above it, so
    // the two surfaces do not coincide.
    Part(world, room, "Rug", Shape::Box, FigureParts::Colour(150, 30, 45), {6.0f, 0.04f, 3.6f},
         {0.0f, 0.02f, 0.8f});
    Part(world, room, "BackWall", Shape::Box, FigureParts::Colour(235, 225, 200),
         {14.0f, 7.0f, 0.3f}, {0.0f, 3.5f, -4.0f});
    // Centred on the wall's front face at z -3.85, so half its depth, 0.175, stands out into the
    // room.
    Part(world, room, "Skirting", Shape::Box, FigureParts::Colour(110, 70, 40),
         {14.0f, 0.4f, 0.35f}, {0.0f, 0.2f, -3.85f});
    Part(world, room, "LeftWall", Shape::Box, FigureParts::Colour(215, 200, 175),
         {0.3f, 7.0f, 10.0f}, {-6.5f, 3.5f, 0.5f});
    Part(world, room, "RightWall", Shape::Box, FigureParts::Colour(215, 200, 175),
         {0.3f, 7.0f, 10.0f}, {6.5f, 3.5f, 0.5f});
    // A tall window with the blue sky in it, and a plant in the corner.
    Part(world, room, "Window", Shape::Box, FigureParts::Colour(140, 200, 250), {2.0f, 2.6f, 0.1f},
         {-2.6f, 3.9f, -3.8f});
    // This upright reaches z -3.665, in front of the pane's face at -3.75, and so shows as a bar
    // down the middle of the window.
    Part(world, room, "Frame", Shape::Box, FigureParts::Colour(250, 250, 250), {0.15f, 2.6f, 0.15f},
         {-2.6f, 3.9f, -3.74f});
    Part(world, room, "Pot", Shape::Cylinder, FigureParts::Colour(180, 90, 50), {0.8f, 0.8f, 0.8f},
         {3.6f, 0.4f, -3.0f});
    // The plant's lower end is at 0.7 and the pot's top at 0.8, so it sinks in a little and leaves
    // no gap.
    Part(world, room, "Plant", Shape::Sphere, FigureParts::Colour(50, 140, 60), {1.4f, 1.8f, 1.4f},
         {3.6f, 1.6f, -3.0f});
    Part(world, room, "Lamp", Shape::Cylinder, FigureParts::Colour(250, 230, 150),
         {0.9f, 0.6f, 0.9f}, {-3.7f, 2.1f, -3.0f});
    // The pole ends at 1.8, exactly where the 0.6 high shade centred at 2.1 begins.
    Part(world, room, "LampPole", Shape::Cylinder, FigureParts::Colour(60, 60, 60),
         {0.12f, 1.8f, 0.12f}, {-3.7f, 0.9f, -3.0f});
}

void BuildFurnishings(World& world) {
    // The quarter turn lays the sofa's length along z. With its arms it is 4.2 long, so it takes
    // up z -2.7 to 1.5.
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
    // The picture's back meets the screen's front at 0.075, so it stands proud of it, and being
    // 0.3 smaller each way it leaves a dark border of 0.15 all round.
    Part(world, tv, "Picture", Shape::Box, FigureParts::Colour(70, 150, 240), {3.5f, 1.9f, 0.05f},
         {0.0f, 2.3f, 0.1f});

    GameObject* statue =
        Furnishing(world, "GoldenStatue", "golden_statue", 1, {-2.7f, 0.0f, -1.6f});
    Part(world, statue, "Pedestal", Shape::Box, FigureParts::Colour(230, 230, 235),
         {1.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.0f});
    const Vec4 gold = FigureParts::Colour(250, 200, 40);
    // The gold figure is stacked on the pedestal, whose top is at 1.0; moving one height means
    // moving those above it.
    Part(world, statue, "Body", Shape::Capsule, gold, {0.6f, 1.4f, 0.6f}, {0.0f, 1.7f, 0.0f});
    Part(world, statue, "Head", Shape::Sphere, gold, {0.5f, 0.5f, 0.5f}, {0.0f, 2.7f, 0.0f});

    // Each purchase of the gold bars piles one more stack on the floor.
    for (int n = 1; n <= 3; ++n) {
        // All three stacks share the item and differ in the count they wait for: after two
        // purchases stacks 1 and 2 show. Their x is 1.3, 0 and -1.3, so the row fills from right
        // to left.
        GameObject* stack = Furnishing(world, ("GoldBars" + std::to_string(n)).c_str(), "gold_bars",
                                       n, {1.3f * static_cast<float>(2 - n), 0.0f, 2.4f});
        for (int layer = 0; layer < 3; ++layer) {
            // Layers are 0.3 thick and centred at 0.15, 0.45 and 0.75, so they touch; their widths
            // of 1.0, 0.85 and 0.7 taper the pile.
            Part(world, stack, "Bar", Shape::Box, gold, {1.0f - 0.15f * layer, 0.3f, 0.5f},
                 {0.0f, 0.15f + 0.3f * static_cast<float>(layer), 0.0f});
        }
    }
}

void BuildInterface(World& world, game::MansionScene* mansion) {
    GameObject* canvas = UiKit::Canvas(world, "MansionCanvas", 0);
    // Hung from the top edge and moved down by half its height of 170, the banner sits flush with
    // the top of the screen.
    engine::Image* banner = UiKit::Sticker(world, canvas, "Banner", "", {0.5f, 1.0f}, {1080, 170},
                                           {0, -85}, Vec4(0.0f, 0.0f, 0.0f, 0.55f));
    UiKit::Label(world, &banner->gameObject(), "Title", "Your Mansion", 84, Vec2(0.5f), {1000, 150},
                 Vec2(0.0f), UiKit::kGold);
    // The lambda keeps a copy of the pointer, so the MansionScene component must live as long as
    // the button can be pressed. The shop button does the same from the opposite corner, with its
    // x offset mirrored.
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
    // The room plays entry 1 of the hub music; the map scene takes entry 0.
    mansion->music_map = {GameSounds::kHubMusic[1]};

    auto* look = world.CreateObject("RenderSettings")->AddComponent<engine::RenderSettings>();
    look->ambient = {0.55f, 0.5f, 0.45f};
    GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({50.0f, 25.0f, 0.0f});
    sun->AddComponent<engine::DirectionalLight>(Vec3(1.0f, 0.92f, 0.8f), 1.0f);

    GameObject* view = world.CreateObject("View");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->transform().SetPosition(kCameraAt);
    // The view direction is target minus position, (0, -6.7, -12), which tilts the camera about 29
    // degrees down into the room.
    view->transform().SetRotation(
        engine::math::LookRotation(engine::math::SafeNormalize(kCameraLooksAt - kCameraAt)));
    auto* camera = view->AddComponent<engine::Camera>();
    // A dark warm brown fills whatever the open-topped room leaves uncovered.
    camera->background = {0.2f, 0.15f, 0.12f, 1.0f};
    camera->field_of_view = 60.0f;

    BuildRoom(world);
    BuildFurnishings(world);
    BuildInterface(world, mansion);
}

} // namespace content
