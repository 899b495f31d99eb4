#include "content/scenes/RunSceneBuilder.h"

#include "content/opponents/BullTemplates.h"
#include "content/opponents/HelicopterTemplates.h"
#include "content/scenes/CourseBuilder.h"
#include "content/templates/AbilityTemplates.h"
#include "content/templates/CameraRigTemplate.h"
#include "content/templates/HeroTemplate.h"
#include "content/ui/PanelTemplates.h"
#include "content/ui/RunHudTemplate.h"
#include "content/ui/WorldTextTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PlayerControls.h"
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
    world.RegisterScene(kHelicopterTrialName,
                        [](engine::World& w) { Build(w, kHelicopterTrialLevel); });
    world.RegisterScene(kQuietTrialName, [](engine::World& w) { Build(w, kQuietTrialLevel); });
    world.RegisterScene(kJetTrialName, [](engine::World& w) { Build(w, kJetTrialLevel); });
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

    // The hero sets off from the origin; the camera rig frames him from there.
    world.CreateObject("Controls")->AddComponent<game::PlayerControls>();
    world.Instantiate(HeroTemplate::kName, kHeroStart);
    CameraRigTemplate::PlaceFor(world, kHeroStart);

    // The helicopter keeps its place from the hero as it finds him on its
    // first frame, after the run controller has put him on his vehicle; it
    // waits out to the side and up, above the view, until its first wave. The
    // bull stands by the road ahead, in the runs whose odds keep it.
    world.Instantiate(HelicopterTemplates::kHelicopter,
                      kHeroStart + engine::Vec3(HelicopterTemplates::kSideOffset,
                                                HelicopterTemplates::kHeight, 10.0f));
    world.Instantiate(BullTemplates::kStanding,
                      kHeroStart +
                          engine::Vec3(BullTemplates::kRoadsideX, 0.0f, -BullTemplates::kAhead));

    // The aiming markers wait, unseen, ahead of where the run starts.
    world.Instantiate(AbilityTemplates::kAimCross, {0.0f, 3.0f, -6.0f});
    world.Instantiate(AbilityTemplates::kTargetCross, {0.0f, 3.0f, -6.0f});

    PanelTemplates::BuildCurtain(world);
    RunHudTemplate::Build(world);
    WorldTextTemplate::PlaceMadFX(world);
}

} // namespace content
