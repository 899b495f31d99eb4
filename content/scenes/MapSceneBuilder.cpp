#include "content/scenes/MapSceneBuilder.h"

#include "content/ui/UiKit.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/GlobalData.h"
#include "game/data/TheData.h"

namespace content {

void MapSceneBuilder::Register(engine::World& world) {
    world.RegisterScene(kName, [](engine::World& w) { Build(w); });
}

void MapSceneBuilder::Build(engine::World& world) {
    world.CreateObject("TheData")->AddComponent<game::TheData>()->data = game::GlobalData::Asset();

    engine::GameObject* view = world.CreateObject("View");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->AddComponent<engine::Camera>()->background = {0.25f, 0.45f, 0.3f, 1.0f};

    engine::GameObject* canvas = UiKit::Canvas(world, "MapCanvas", 0);
    UiKit::Label(world, canvas, "Title", "Map", 120, {0.5f, 0.5f}, {900, 200});
}

} // namespace content
