#include "content/scenes/StartSceneBuilder.h"

#include "engine/core/World.h"
#include "game/data/GlobalData.h"
#include "game/data/TheData.h"
#include "game/meta/StartScene.h"
#include "game/services/Notification.h"

namespace content {

void StartSceneBuilder::Register(engine::World& world) {
    world.RegisterScene(game::StartScene::kSceneName, [](engine::World& w) { Build(w); });
}

void StartSceneBuilder::Build(engine::World& world) {
    // Created in this order: the catalogues first, since the start behaviour
    // reads the introductory levels on its first frame.
    world.CreateObject("TheData")->AddComponent<game::TheData>()->data = game::GlobalData::Asset();
    world.CreateObject("Notification")->AddComponent<game::Notification>();
    world.CreateObject("StartScene")->AddComponent<game::StartScene>();
}

} // namespace content
