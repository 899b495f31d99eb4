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
// "Run_Trial" plays a level that hands out a bag of abilities to try.
class RunSceneBuilder {
public:
    static constexpr const char* kName = "Run_City";
    static constexpr const char* kGameData = "run"; // the GameData asset
    static constexpr const char* kTestLevel = "intro_1";
    static constexpr const char* kTrialName = "Run_Trial";
    static constexpr const char* kTrialLevel = "ability_trial";
    static constexpr engine::Vec3 kHeroStart{0.0f, 0.0f, 0.0f};

    static void Register(engine::World& world);
    static void Build(engine::World& world, const RunEnvironment& environment,
                      const char* test_level);
};

} // namespace content
