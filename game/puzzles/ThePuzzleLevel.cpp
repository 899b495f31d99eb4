/*
 * Carries the level and location across scene loads in static slots. GoToPuzzleLevel fills this
 * class's slots, OnCreate copies them into the new instance, and GoToRunPart passes them on to
 * TheLevel's.
 */
#include "game/puzzles/ThePuzzleLevel.h"

#include "engine/core/World.h"
#include "game/core/TheLevel.h"
#include "game/data/LevelData.h"

namespace game {

void ThePuzzleLevel::OnCreate() {
    Claim();
    // A level handed over replaces the authored one; test_level steps in only when neither exists.
    if (level_to_load) {
        test_level = nullptr;
        level = level_to_load;
    }
    if (location_to_load) {
        location = location_to_load;
    }
    if (!level && test_level) {
        level = test_level;
    }
}

void ThePuzzleLevel::OnDestroy() {
    Release();
}

const LevelData* ThePuzzleLevel::GetLevel() {
    return _instance ? _instance->level : nullptr;
}

const LocationData* ThePuzzleLevel::GetLocation() {
    return _instance ? _instance->location : nullptr;
}

void ThePuzzleLevel::GoToPuzzleLevel(const LocationData* location, const LevelData* level) {
    if (!level) {
        return;
    }
    // Filled before the load, because the puzzle scene's OnCreate reads them. With a null
    // location, OnCreate keeps the authored one.
    location_to_load = location;
    level_to_load = level;
    engine::World::Current().LoadScene(level->scene_puzzle);
}

void ThePuzzleLevel::GoToRunPart() {
    // A puzzle scene authored without any level has no run to lead to.
    if (!_instance || !_instance->level) {
        return;
    }
    TheLevel::location_to_load = _instance->location;
    TheLevel::level_to_load = _instance->level;
    engine::World::Current().LoadScene(_instance->level->scene);
}

} // namespace game
