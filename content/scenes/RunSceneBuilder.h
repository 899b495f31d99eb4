#pragma once

namespace engine {
class World;
}

namespace content {

// The city run scene, "Run_City": the level context with the run's templates
// and sounds, the run controller, the street, the curtain, and the view down
// the street. Played for every level whose run scene it names; opened
// directly it plays the first introductory level. The same street opened as
// "Run_Trial" plays a level that hands out a bag of abilities to try.
class RunSceneBuilder {
public:
    static constexpr const char* kName = "Run_City";
    static constexpr const char* kGameData = "run"; // the GameData asset
    static constexpr const char* kTestLevel = "intro_1";
    static constexpr const char* kTrialName = "Run_Trial";
    static constexpr const char* kTrialLevel = "ability_trial";

    static void Register(engine::World& world);
    static void Build(engine::World& world, const char* test_level = kTestLevel);
};

} // namespace content
