#include "game/core/TheLevel.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/PlayerData.h"
#include "game/puzzles/ThePuzzleLevel.h"

namespace game {

void TheLevel::OnCreate() {
    _instance = this;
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
        _instance = nullptr;
        GameData::RegisterLevelContextData(nullptr);
    }
}

const LevelData* TheLevel::GetLevel() {
    return _instance ? _instance->level : nullptr;
}

const LocationData* TheLevel::GetLocation() {
    return _instance ? _instance->location : nullptr;
}

void TheLevel::GoToRunLevel(const LocationData* location, const LevelData* level) {
    if (!level) {
        return;
    }
    location_to_load = location;
    level_to_load = level;
    engine::World::Current().LoadScene(level->scene);
}

void TheLevel::GoToLevel(const LocationData* location, const LevelData* level) {
    if (!level) {
        return;
    }
    if (level->scene_puzzle.empty()) {
        GoToRunLevel(location, level);
        return;
    }
    // A heist this build cannot stage must not leave the player in front of a
    // closed curtain: he goes straight to the chase.
    if (!engine::World::Current().HasScene(level->scene_puzzle)) {
        engine::Services::Log().Write("Level '" + level->level_id + "': no puzzle scene '" +
                                      level->scene_puzzle + "', playing its run");
        GoToRunLevel(location, level);
        return;
    }
    ThePuzzleLevel::GoToPuzzleLevel(location, level);
}

void TheLevel::GoToNextLevel() {
    if (!PlayerData::Get()) {
        PlayerData::Load();
    }
    const int32_t n = PlayerData::Get()->level;
    const GlobalData* global = GlobalData::Get();
    if (global && n >= 0 && static_cast<size_t>(n) < global->intro_levels.size()) {
        if (const LevelData* entry = global->intro_levels[static_cast<size_t>(n)]) {
            // Introductory levels belong to no location.
            GoToLevel(nullptr, entry);
            return;
        }
    }
    engine::World::Current().LoadScene(kMapScene);
}

} // namespace game
