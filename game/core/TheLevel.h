#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class AbilityData;
class GameData;
class LevelData;
class LocationData;

// The level context of a run scene: which level and map location this run is
// for, and the travel between scenes. A scene that sends the player into a
// level leaves it in the static slots; the context of the scene being built
// takes it from there when it is created. The slots are never cleared, so
// reloading the active scene (a restart) replays the same level and location.
class TheLevel : public engine::Behaviour, public engine::SceneSingleton<TheLevel> {
public:
    static inline const LevelData* level_to_load = nullptr;
    static inline const LocationData* location_to_load = nullptr;

    // Authored in the scene.
    const GameData* game_data = nullptr;
    const LevelData* level = nullptr;       // replaced by a carried level
    const LocationData* location = nullptr; // replaced by a carried location
    const LevelData* test_level = nullptr;  // played when the scene is opened directly
    const AbilityData* test_ability = nullptr;
    static const LevelData* GetLevel();
    static const LocationData* GetLocation();

    // The edges of the scene graph that lead into a level. Given no level, or
    // a level whose run scene this build lacks, they load nothing, say so in
    // the log for the latter, and return false: the player stays where he is.
    static bool GoToRunLevel(const LocationData* location, const LevelData* level);
    static bool GoToLevel(const LocationData* location, const LevelData* level);
    // The next introductory level while the introduction lasts, else the map.
    static void GoToNextLevel();

    static constexpr const char* kMapScene = "Map";

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
