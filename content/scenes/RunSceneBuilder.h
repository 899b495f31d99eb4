#pragma once

#include "engine/math/MathUtil.h"

namespace engine {
class World;
}

namespace content {

struct RunEnvironment;

// The run scenes, one per environment ("Run_City", "Run_Desert", ...): the level
// context with the run's templates and sounds, the run controller, the
// environment's course and sky, the hero with his controls and camera rig, the
// aiming markers, and the curtain. Each is played for every level whose run
// scene it names; opened directly it plays its environment's test level (the
// city plays the first introductory level). The city street opened as
// "Run_Trial" plays a level that hands out a bag of abilities to try, and the
// "Run_Trial_" variants try the air.
class RunSceneBuilder {
public:
    static constexpr const char* kName = "Run_City";
    static constexpr const char* kGameData = "run"; // the GameData asset
    static constexpr const char* kTestLevel = "intro_1";
    static constexpr const char* kTrialName = "Run_Trial";
    static constexpr const char* kTrialLevel = "ability_trial";
    // The same street for trying the air: a helicopter that attacks at once,
    // the same level with it grounded, and jet bubbles over a street of loot.
    static constexpr const char* kHelicopterTrialName = "Run_Trial_Helicopter";
    static constexpr const char* kHelicopterTrialLevel = "helicopter_trial";
    static constexpr const char* kQuietTrialName = "Run_Trial_Quiet";
    static constexpr const char* kQuietTrialLevel = "helicopter_trial_off";
    static constexpr const char* kJetTrialName = "Run_Trial_Jet";
    static constexpr const char* kJetTrialLevel = "jet_trial";
    static constexpr engine::Vec3 kHeroStart{0.0f, 0.0f, 0.0f};

    static void Register(engine::World& world);
    static void Build(engine::World& world, const RunEnvironment& environment,
                      const char* test_level);
};

} // namespace content
