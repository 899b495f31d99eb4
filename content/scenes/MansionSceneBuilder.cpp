/*
 * Builds the living room scene: the global data, sound and haptics objects, the light and camera,
 * the room's model, the furnishings and finally the interface. Furnishings come from a folder of
 * design data, one object to an entry, and each carries the item and the count that its
 * MansionObject goes by. The MansionScene component is made early because the Map and Shop buttons
 * call back into it.
 */
#include "content/scenes/MansionSceneBuilder.h"

#include "content/sounds/GameSounds.h"
#include "content/templates/ModelBuilder.h"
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
#include "game/data/FurnishingData.h"
#include "game/data/GlobalData.h"
#include "game/data/ShopData.h"
#include "game/data/TheData.h"
#include "game/meta/MansionObject.h"
#include "game/meta/MansionScene.h"
#include "game/meta/RoomView.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

#include <string>

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::World;

namespace {

// Every furnishing of the design, each hidden until its item has been bought
// often enough; the object takes the furnishing's file name.
void BuildFurnishings(World& world) {
    // The two lists are read side by side: names[i] is taken as the file name of all[i], so
    // neither may be sorted or filtered on its own.
    const auto& all = game::AssetStore::Folder<game::FurnishingData>(game::FurnishingData::kFolder);
    const auto& names =
        game::AssetStore::Names<game::FurnishingData>(game::FurnishingData::kFolder);
    for (size_t i = 0; i < all.size(); ++i) {
        const game::FurnishingData& data = *all[i];
        GameObject* o = world.CreateObject(names[i]);
        o->transform().SetPosition({data.position[0], data.position[1], data.position[2]});
        o->transform().SetEulerAngles({0.0f, data.yaw, 0.0f});
        // An entry without a model still gets its object and its MansionObject, with nothing to
        // see.
        if (data.model) {
            ModelBuilder::Build(world, *o, *data.model);
        }
        auto* f = o->AddComponent<game::MansionObject>();
        f->shop_item = data.item;
        f->level_required = data.bought;
    }
}

// The button callbacks keep the bare `mansion` pointer, so the component has to exist before this
// runs and last as long as the buttons do.
void BuildInterface(World& world, game::MansionScene* mansion) {
    GameObject* canvas = UiKit::Canvas(world, "MansionCanvas", 0);
    // 170 high and centred 85 below the top edge, so the banner sits flush with the top of the
    // screen.
    engine::Image* banner = UiKit::Sticker(world, canvas, "Banner", "", {0.5f, 1.0f}, {1080, 170},
                                           {0, -85}, Vec4(0.0f, 0.0f, 0.0f, 0.55f));
    UiKit::Label(world, &banner->gameObject(), "Title", "Your Mansion", 84, Vec2(0.5f), {1000, 150},
                 Vec2(0.0f), UiKit::kGold);
    // Map and Shop mirror each other in the bottom corners. With 420 by 160 centred 260 in and 130
    // up, each leaves a margin of 50 to the side and the bottom.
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
    // The second hub tune; the map scene takes the first.
    mansion->music_map = {GameSounds::kHubMusic[1]};

    auto* look = world.CreateObject("RenderSettings")->AddComponent<engine::RenderSettings>();
    look->ambient = {0.55f, 0.5f, 0.45f};
    GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({50.0f, 25.0f, 0.0f});
    sun->AddComponent<engine::DirectionalLight>(Vec3(1.0f, 0.92f, 0.8f), 1.0f);

    GameObject* view = world.CreateObject("View");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->transform().SetPosition(kCameraAt);
    // Derived from the two points, so moving either constant keeps the camera aimed. With the
    // present ones it looks along (0, -6.7, -12), about 29 degrees down.
    view->transform().SetRotation(
        engine::math::LookRotation(engine::math::SafeNormalize(kCameraLooksAt - kCameraAt)));
    auto* camera = view->AddComponent<engine::Camera>();
    camera->background = {0.2f, 0.15f, 0.12f, 1.0f};
    camera->field_of_view = 60.0f;
    view->AddComponent<game::RoomView>();

    ModelBuilder::Build(world, *world.CreateObject("Room"), kRoomModel);
    BuildFurnishings(world);
    BuildInterface(world, mansion);
}

} // namespace content
