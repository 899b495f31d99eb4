/*
 * Builds the map hub from the location data: the land with its river, roads and trees, the arrow,
 * the places with their plates, and then the dialogs. One list of spots feeds both the land and
 * the places, so streets end where places stand and trees keep off them. Locations, shop and
 * mansion take the same path: BuildPlace makes the model, tap box and veil, MapHudTemplate adds a
 * plate, and a behaviour on the place's top is handed the pieces it works with. The MapScene
 * component is added after all of them.
 */
#include "content/scenes/MapSceneBuilder.h"

#include "content/scenes/MansionSceneBuilder.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/FigureParts.h"
#include "content/templates/ModelBuilder.h"
#include "content/ui/MapHudTemplate.h"
#include "content/ui/PanelTemplates.h"
#include "content/ui/ShopPanelTemplate.h"
#include "content/ui/UiKit.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/data/AssetStore.h"
#include "game/data/GlobalData.h"
#include "game/data/LocationData.h"
#include "game/data/ModelData.h"
#include "game/data/TheData.h"
#include "game/meta/LevelUpPanel.h"
#include "game/meta/MapArrow.h"
#include "game/meta/MapLayout.h"
#include "game/meta/MapLocation.h"
#include "game/meta/MapScene.h"
#include "game/meta/ShopLocation.h"
#include "game/meta/SpecialLocation.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = FigureParts::Shape;

namespace {

// Shared by the fog and the camera's background, so distant land fades into the sky without an
// edge.
const Vec3 kSky{0.55f, 0.75f, 0.95f};

// A place's root stands on the ground; its behaviour sits on a child at the
// top of its model, where the arrow floats and the tap target is measured from.
struct Place {
    GameObject* top;
    float height;
    GameObject* veil; // a locked place stands in a grey haze
};

// Falls back to the generic model when given none. If that is missing too, the place has no model
// but still gets its box and veil, with a height of 1. The height returned is the one the box was
// built with, so the plate agrees with it.
Place BuildPlace(World& world, const std::string& name, Vec3 at, const game::ModelData* model) {
    GameObject* root = world.CreateObject(name);
    root->transform().SetPosition(at);
    if (!model) {
        model = game::ModelData::Get(MapSceneBuilder::kGenericModel);
    }
    float height = 0.0f;
    if (model) {
        ModelBuilder::Build(world, *root, *model);
        height = model->Height();
    }
    // Even with no model at all the place keeps a target the finger can find.
    height = std::max(height, 1.0f);
    GameObject* top = world.CreateObject(name + "Top", root);
    top->transform().SetLocalPosition({0.0f, height, 0.0f});
    const float side = 2.0f * game::MapLayout::kBaseHalf;
    // The box hangs down from the top to the ground. For a height of 4 the child is at y 4 and the
    // box's centre 2 below it, so it covers 0 to 4.
    top->AddComponent<engine::BoxCollider>(Vec3(side, height, side),
                                           Vec3(0.0f, -height / 2.0f, 0.0f));
    // Stands 0.15 beyond the tap box on every side, so the two don't share faces. It hangs from
    // the root and is centred at half the height, unlike the box, which is measured from the top.
    GameObject* veil =
        FigureParts::Add(world, root, "Veil", Shape::Box, FigureParts::Colour(90, 95, 110, 0.6f),
                         {side + 0.3f, height + 0.3f, side + 0.3f}, {0.0f, height / 2.0f, 0.0f});
    return {top, height, veil};
}

void BuildLand(World& world, const std::vector<Vec3>& places) {
    GameObject* land = world.CreateObject("Land");
    // 0.2 thick and centred at -0.1, so the grass has its surface at y 0, the level the places
    // stand on.
    FigureParts::Add(world, land, "Grass", Shape::Box, FigureParts::Colour(110, 175, 85),
                     {200.0f, 0.2f, 120.0f}, {0.0f, -0.1f, -20.0f});
    // A river winds across between the near places and the far ones, from one
    // side of the land to the other, so a wide window never sees it stop.
    for (int i = 0; i < 25; ++i) {
        // Pieces 9 long set 8 apart overlap by 1, which hides the joints as they shift and tilt by
        // turns. Their centres run from -96 to 96, so the ends reach just past the grass, which is
        // 200 wide.
        GameObject* water =
            FigureParts::Add(world, land, "River", Shape::Box, FigureParts::Colour(70, 150, 220),
                             {9.0f, 0.05f, 2.2f},
                             {-96.0f + 8.0f * static_cast<float>(i), 0.02f,
                              MapSceneBuilder::kRiverZ + (i % 2 == 0 ? 0.3f : -0.3f)});
        water->transform().SetEulerAngles({0.0f, i % 2 == 0 ? 5.0f : -5.0f, 0.0f});
    }
    // Roads: a main street up the middle, and one to each place.
    const Vec4 asphalt = FigureParts::Colour(80, 80, 85);
    // Its top at 0.06 lies above the water's at 0.045, so the river doesn't show through the road
    // where they cross.
    FigureParts::Add(world, land, "Avenue", Shape::Box, asphalt, {1.6f, 0.06f, 60.0f},
                     {0.0f, 0.03f, -12.0f});
    FigureParts::Add(world, land, "Bridge", Shape::Box, FigureParts::Colour(150, 110, 70),
                     {2.4f, 0.3f, 3.6f}, {0.0f, 0.15f, MapSceneBuilder::kRiverZ});
    // The shop and the mansion aren't in the location data, so they are added to a copy; they too
    // get a street and ground free of trees.
    std::vector<Vec3> spots = places;
    spots.push_back(game::MapLayout::kShopSpot);
    spots.push_back(game::MapLayout::kMansionSpot);
    for (const Vec3& s : spots) {
        // A street runs from the avenue at x 0 out to the place. For a place at x -8 it is 8 wide
        // and centred at -4.
        const float half = std::abs(s.x) / 2.0f;
        FigureParts::Add(world, land, "Street", Shape::Box, asphalt, {std::abs(s.x), 0.06f, 1.0f},
                         {s.x > 0.0f ? half : -half, 0.03f, s.z});
    }
    // Trees everywhere but on the places and the roads, the same every time.
    uint32_t h = 12345u;
    for (int i = 0; i < 120; ++i) {
        // A fixed seed and unsigned arithmetic that wraps give the same numbers on each visit.
        // Changing the seed, the factors or the order of use moves every tree.
        h = h * 1664525u + 1013904223u;
        // The remainder 0 to 2799 becomes x from -14 to 13.99; in the same way z runs from 12 down
        // to -33.99.
        const float x = -14.0f + static_cast<float>((h >> 8) % 2800) / 100.0f;
        const float z = 12.0f - static_cast<float>((h >> 4) % 4600) / 100.0f;
        bool clear = std::abs(x) > 1.6f;
        for (const Vec3& s : spots) {
            // A spot is refused only when it is near a place in both x and z; being in line with
            // one along a single axis is fine.
            clear = clear && (std::abs(x - s.x) > game::MapLayout::kBaseHalf + 0.6f ||
                              std::abs(z - s.z) > game::MapLayout::kBaseHalf + 0.6f);
        }
        // The water reaches about 1.8 from the river's line: 1.1 of half width, 0.3 of shift and
        // 0.4 from the tilt. Refused spots aren't tried again, so 120 is the most trees there can
        // be, not the number that stand.
        if (clear && std::abs(z - MapSceneBuilder::kRiverZ) > 2.0f) {
            GameObject* tree = FigureParts::Group(world, *land, "Tree", {x, 0.0f, z});
            // Five sizes, from 0.8 to 1.28.
            ModelBuilder::Build(world, *tree, MapSceneBuilder::kTreeModel,
                                0.8f + static_cast<float>(h % 5) * 0.12f);
        }
    }
}

void BuildArrow(World& world) {
    GameObject* arrow = world.CreateObject("MapArrow");
    const Vec4 yellow = FigureParts::Colour(255, 240, 60);
    FigureParts::Add(world, arrow, "Shaft", Shape::Box, yellow, {0.8f, 2.2f, 0.8f},
                     {0.0f, 3.4f, 0.0f});
    // A square turned by 45 degrees gives the point. Its half diagonal is about 1.13, so the tip
    // is near y 0.57, a little above the arrow's origin, and the arrow can be set right on the
    // spot it marks.
    GameObject* head = FigureParts::Add(world, arrow, "Head", Shape::Box, yellow,
                                        {1.6f, 1.6f, 0.8f}, {0.0f, 1.7f, 0.0f});
    head->transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
    arrow->AddComponent<game::MapArrow>();
}

} // namespace

void MapSceneBuilder::Register(World& world) {
    world.RegisterScene(kName, [](World& w) { Build(w); });
}

void MapSceneBuilder::Build(World& world) {
    world.CreateObject("TheData")->AddComponent<game::TheData>()->data = game::GlobalData::Asset();
    world.CreateObject("TheAudio")->AddComponent<game::TheAudio>();
    world.CreateObject("Vibration")->AddComponent<game::Vibration>();

    auto* look = world.CreateObject("RenderSettings")->AddComponent<engine::RenderSettings>();
    look->ambient = {0.5f, 0.52f, 0.56f};
    look->fog = true;
    look->fog_colour = kSky;
    // The point the camera looks at is about 42 away, so the middle of the map stays clear and the
    // haze only builds up beyond it.
    look->fog_start = 45.0f;
    look->fog_end = 90.0f;
    GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({55.0f, -35.0f, 0.0f});
    sun->AddComponent<engine::DirectionalLight>();

    GameObject* view = world.CreateObject("View");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->transform().SetPosition(kCameraAt);
    view->transform().SetRotation(
        engine::math::LookRotation(engine::math::SafeNormalize(kCameraLooksAt - kCameraAt)));
    auto* camera = view->AddComponent<engine::Camera>();
    camera->background = {kSky.x, kSky.y, kSky.z, 1.0f};
    camera->field_of_view = 55.0f;

    // Straight from the asset store: the catalogue's own list fills only when
    // the scene's creation hooks run, after this build.
    const auto& locations =
        game::AssetStore::Folder<game::LocationData>(game::LocationData::kFolder);
    // spots[i] belongs to locations[i]; the loop over the places below counts on the two having
    // the same order and length.
    const std::vector<Vec3> spots = game::MapLayout::Place(locations);

    BuildLand(world, spots);
    BuildArrow(world);

    GameObject* canvas = UiKit::Canvas(world, "MapCanvas", 0);

    for (size_t i = 0; i < locations.size(); ++i) {
        const game::LocationData* data = locations[i];
        // The behaviour goes on place.top, the object with the tap box, not on the root that holds
        // the model.
        const Place place =
            BuildPlace(world, "Location_" + data->location_id, spots[i], data->model);
        // The required level comes from the data. The last argument is true just for locations,
        // and they alone pass the plate's bar on.
        const MapHudTemplate::Plate plate = MapHudTemplate::BuildPlate(
            world, canvas, *place.top, place.height, data->player_level_required, true);
        auto* where = place.top->AddComponent<game::MapLocation>();
        where->location = data;
        where->title = plate.title;
        where->bar = plate.bar;
        where->locked_img = plate.lock;
        where->locked_look = place.veil;
    }

    const Place shop =
        BuildPlace(world, "Shop", game::MapLayout::kShopSpot, game::ModelData::Get(kShopModel));
    // kShopLevel goes both to the plate and to the behaviour below, so the level shown and the
    // level checked can't drift apart. The mansion does the same with its own.
    const MapHudTemplate::Plate shop_plate =
        MapHudTemplate::BuildPlate(world, canvas, *shop.top, shop.height, kShopLevel, false);
    // Shop and mansion have no location data to take a title from, so their plates are given fixed
    // words here.
    shop_plate.title->text = "Shop";
    auto* store = shop.top->AddComponent<game::ShopLocation>();
    store->level_required = kShopLevel;
    store->title = shop_plate.title;
    store->locked_img = shop_plate.lock;
    store->locked_look = shop.veil;

    const Place home = BuildPlace(world, "Mansion", game::MapLayout::kMansionSpot,
                                  game::ModelData::Get(kMansionModel));
    const MapHudTemplate::Plate home_plate =
        MapHudTemplate::BuildPlate(world, canvas, *home.top, home.height, kMansionLevel, false);
    home_plate.title->text = "Mansion";
    auto* mansion = home.top->AddComponent<game::SpecialLocation>();
    mansion->level_required = kMansionLevel;
    // Refers to the other scene by the very constant it is registered under, so a rename there
    // carries over.
    mansion->scene = MansionSceneBuilder::kName;
    mansion->title = home_plate.title;
    mansion->locked_img = home_plate.lock;
    mansion->locked_look = home.veil;

    // The dialogs, over the plates; the daily gift under the greeting, which
    // a first visit shows on top of it.
    MapHudTemplate::BuildTopBar(world, canvas);
    MapHudTemplate::BuildLevelPanel(world, canvas);
    game::LevelUpPanel* level_up = MapHudTemplate::BuildLevelUpPanel(world, canvas);
    // The panel gets the camera's own transform and the point it was aimed at above; if the
    // camera's aim changes, both uses of kCameraLooksAt change with it.
    level_up->view = &view->transform();
    level_up->look_at = kCameraLooksAt;
    ShopPanelTemplate::Build(world, canvas);
    PanelTemplates::BuildSettings(world, canvas);
    PanelTemplates::BuildReward(world, canvas);
    PanelTemplates::BuildWelcome(
        world, canvas, "Welcome, boss!",
        "This is your turf. Tap a place to pull off its next job; every escape pays cash and "
        "stars, and stars open new places.");
    PanelTemplates::BuildCurtain(world);

    // Last, so that its refresh of the places on entry follows their own
    // first-frame refreshes and the arrow ends over the place it refreshes last.
    auto* map = world.CreateObject("MapScene")->AddComponent<game::MapScene>();
    map->music_map = {GameSounds::kHubMusic[0]};
}

} // namespace content
