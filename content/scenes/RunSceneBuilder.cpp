#include "content/scenes/RunSceneBuilder.h"

#include "content/scenes/CourseBuilder.h"
#include "content/templates/AbilityTemplates.h"
#include "content/ui/PanelTemplates.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/TheData.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

namespace content {

void RunSceneBuilder::Register(engine::World& world) {
    world.RegisterScene(kName, [](engine::World& w) { Build(w); });
    world.RegisterScene(kTrialName, [](engine::World& w) { Build(w, kTrialLevel); });
}

void RunSceneBuilder::Build(engine::World& world, const char* test_level) {
    world.CreateObject("TheData")->AddComponent<game::TheData>()->data = game::GlobalData::Asset();

    engine::GameObject* run = world.CreateObject("Run");
    auto* level = run->AddComponent<game::TheLevel>();
    level->game_data = game::GameData::Asset(kGameData);
    level->test_level = game::AssetStore::Find<game::LevelData>(test_level);
    run->AddComponent<game::TheGame>();
    world.CreateObject("Vibration")->AddComponent<game::Vibration>();
    world.CreateObject("TheAudio")->AddComponent<game::TheAudio>();

    CourseBuilder::Build(world);

    engine::GameObject* view = world.CreateObject("View");
    view->SetTag(engine::Camera::kMainCameraTag);
    view->transform().SetPosition({0.0f, 8.0f, 14.0f});
    view->transform().LookAt({0.0f, 0.0f, -6.0f});
    view->AddComponent<engine::Camera>()->background = {0.55f, 0.75f, 0.95f, 1.0f};

    // The aiming markers wait, unseen, ahead of where the run starts.
    world.Instantiate(AbilityTemplates::kAimCross, {0.0f, 3.0f, -6.0f});
    world.Instantiate(AbilityTemplates::kTargetCross, {0.0f, 3.0f, -6.0f});

    PanelTemplates::BuildCurtain(world);
}

} // namespace content
