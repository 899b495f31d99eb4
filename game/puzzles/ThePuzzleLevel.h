#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class LevelData;
class LocationData;

// The level context of a heist puzzle scene: which level and location the
// puzzle is played for, and the way on into that level's run. Its slots work as
// the run context's do, and are never cleared either.
class ThePuzzleLevel : public engine::Behaviour, public engine::SceneSingleton<ThePuzzleLevel> {
public:
    static inline const LevelData* level_to_load = nullptr;
    static inline const LocationData* location_to_load = nullptr;

    const LevelData* level = nullptr;
    const LocationData* location = nullptr;
    const LevelData* test_level = nullptr; // authored: played when opened directly
    static const LevelData* GetLevel();
    static const LocationData* GetLocation();

    static void GoToPuzzleLevel(const LocationData* location, const LevelData* level);
    // Hands this scene's level and location to the run and loads its scene.
    static void GoToRunPart();

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
