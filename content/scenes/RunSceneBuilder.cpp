#include "content/scenes/RunSceneBuilder.h"

#include "content/opponents/BullTemplates.h"
#include "content/opponents/HelicopterTemplates.h"
#include "content/scenes/CourseBuilder.h"
#include "content/scenes/RunEnvironment.h"
#include "content/templates/AbilityTemplates.h"
#include "content/templates/CameraRigTemplate.h"
#include "content/templates/FigureParts.h"
#include "content/templates/HeroTemplate.h"
#include "content/tuning/TemplateTuning.h"
#include "content/ui/PanelTemplates.h"
#include "content/ui/RunHudTemplate.h"
#include "content/ui/WorldTextTemplate.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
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

#include <vector>

namespace content {

void RunSceneBuilder::Register(engine::World& world) {
    // Each street is found again by its scene when the scene is built, so the
    // street a reload brings in is the one built.
    for (const RunEnvironment* env : RunEnvironment::All()) {
        world.RegisterScene(env->scene, [scene = env->scene](engine::World& w) {
            if (const RunEnvironment* street = RunEnvironment::Find(scene)) {
                Build(w, *street, street->test_level.c_str());
            }
        });
    }
    // The trial streets: each opens the city street with a level of its own.
    struct Trial {
        const char* scene;
        const char* level;
    };
    for (const Trial t :
         {Trial{kTrialName, kTrialLevel}, Trial{kHelicopterTrialName, kHelicopterTrialLevel},
          Trial{kQuietTrialName, kQuietTrialLevel}, Trial{kJetTrialName, kJetTrialLevel}}) {
        world.RegisterScene(t.scene, [t](engine::World& w) {
            if (const RunEnvironment* street = RunEnvironment::Find(kName)) {
                Build(w, *street, t.level);
            }
        });
    }
}

void RunSceneBuilder::Build(engine::World& world, const RunEnvironment& env,
                            const char* test_level) {
    world.CreateObject("TheData")->AddComponent<game::TheData>()->data = game::GlobalData::Asset();

    engine::GameObject* run = world.CreateObject("Run");
    auto* level = run->AddComponent<game::TheLevel>();
    level->game_data = game::GameData::Asset(kGameData);
    level->test_level = game::AssetStore::Find<game::LevelData>(test_level);
    run->AddComponent<game::TheGame>();
    world.CreateObject("Vibration")->AddComponent<game::Vibration>();
    world.CreateObject("TheAudio")->AddComponent<game::TheAudio>();

    CourseBuilder::Build(world, env, engine::Services::Random().Key());
    const engine::Vec4 sky = FigureParts::Colour(env.sky[0], env.sky[1], env.sky[2]);
    if (env.fog_end > 0.0f) {
        // The far course fades into the sky instead of ending at the far clip.
        auto* look = world.CreateObject("Look")->AddComponent<engine::RenderSettings>();
        look->fog = true;
        look->fog_colour = engine::Vec3(sky);
        look->fog_start = env.fog_start;
        look->fog_end = env.fog_end;
    }

    // The hero sets off from the origin; the camera rig frames him from there.
    world.CreateObject("Controls")->AddComponent<game::PlayerControls>();
    world.Instantiate(HeroTemplate::kName, kHeroStart);
    engine::GameObject* rig = CameraRigTemplate::PlaceFor(world, kHeroStart);
    std::vector<engine::Camera*> cameras;
    rig->GetComponentsInChildren(cameras, true);
    for (engine::Camera* camera : cameras) {
        camera->background = sky;
    }

    // The helicopter keeps its place from the hero as it finds him on its
    // first frame, after the run controller has put him on his vehicle; it
    // waits out to the side and up, above the view, until its first wave. The
    // bull stands by the road ahead, in the runs whose odds keep it.
    // The run set-up may name variants of either, or none.
    const game::GameData* data = level->game_data;
    const std::string helicopter = TemplateTuning::Registered(
        world, data ? data->helicopter_prefab : HelicopterTemplates::kHelicopter,
        HelicopterTemplates::kHelicopter);
    if (!helicopter.empty()) {
        world.Instantiate(helicopter,
                          kHeroStart + engine::Vec3(HelicopterTemplates::kSideOffset,
                                                    HelicopterTemplates::kHeight, 10.0f));
    }
    const std::string bull = TemplateTuning::Registered(
        world, data ? data->bull_prefab : BullTemplates::kStanding, BullTemplates::kStanding);
    if (!bull.empty()) {
        world.Instantiate(bull, kHeroStart + engine::Vec3(BullTemplates::kRoadsideX, 0.0f,
                                                          -BullTemplates::kAhead));
    }

    // The aiming markers wait, unseen, ahead of where the run starts.
    world.Instantiate(AbilityTemplates::kAimCross, {0.0f, 3.0f, -6.0f});
    world.Instantiate(AbilityTemplates::kTargetCross, {0.0f, 3.0f, -6.0f});

    PanelTemplates::BuildCurtain(world);
    RunHudTemplate::Build(world, env.story.c_str());
    WorldTextTemplate::PlaceMadFX(world);
}

} // namespace content
