#include "game/core/TheLevel.h"

#include "engine/core/World.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Services.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/PlayerData.h"
#include "game/puzzles/ThePuzzleLevel.h"

namespace game {

void TheLevel::OnCreate() {
    Claim();
    GameData::RegisterLevelContextData(game_data);
    if (level_to_load) {
        test_level = nullptr;
        test_ability = nullptr;
        level = level_to_load;
    }
    if (location_to_load) {
        location = location_to_load;
    }
    if (!level && test_level) {
        level = test_level;
    }
}

void TheLevel::OnDestroy() {
    if (_instance == this) {
        Release();
        GameData::RegisterLevelContextData(nullptr);
    }
}

const LevelData* TheLevel::GetLevel() {
    return _instance ? _instance->level : nullptr;
}

const LocationData* TheLevel::GetLocation() {
    return _instance ? _instance->location : nullptr;
}

namespace {

// A run scene that is not there would leave the player behind a black curtain
// for good, so the way in is refused before anything is carried or loaded.
bool HasRunScene(const LevelData& level) {
    if (engine::World::Current().HasScene(level.scene)) {
        return true;
    }
    engine::Services::Log().Write("Level '" + level.level_id + "': no run scene '" + level.scene +
                                  "', not entered");
    return false;
}

} // namespace

bool TheLevel::GoToRunLevel(const LocationData* location, const LevelData* level) {
    if (!level || !HasRunScene(*level)) {
        return false;
    }
    location_to_load = location;
    level_to_load = level;
    engine::World::Current().LoadScene(level->scene);
    return true;
}

bool TheLevel::GoToLevel(const LocationData* location, const LevelData* level) {
    // Checked before any heist too: a solved puzzle must have a chase to lead to.
    if (!level || !HasRunScene(*level)) {
        return false;
    }
    if (level->scene_puzzle.empty()) {
        return GoToRunLevel(location, level);
    }
    // A heist this build cannot stage must not leave the player in front of a
    // closed curtain: he goes straight to the chase.
    if (!engine::World::Current().HasScene(level->scene_puzzle)) {
        engine::Services::Log().Write("Level '" + level->level_id + "': no puzzle scene '" +
                                      level->scene_puzzle + "', playing its run");
        return GoToRunLevel(location, level);
    }
    ThePuzzleLevel::GoToPuzzleLevel(location, level);
    return true;
}

void TheLevel::GoToNextLevel() {
    if (!PlayerData::Get()) {
        PlayerData::Load();
    }
    const int32_t n = PlayerData::Get()->level;
    const GlobalData* global = GlobalData::Get();
    if (global && n >= 0 && static_cast<size_t>(n) < global->intro_levels.size()) {
        if (const LevelData* entry = global->intro_levels[static_cast<size_t>(n)]) {
            // Introductory levels belong to no location. One that cannot be
            // played must not hold the player on the start screen.
            if (GoToLevel(nullptr, entry)) {
                return;
            }
        }
    }
    engine::World::Current().LoadScene(kMapScene);
}

} // namespace game
