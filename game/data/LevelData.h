#pragma once

#include "game/data/AbilityType.h"
#include "game/data/CameraAngle.h"

#include <string>
#include <vector>

namespace game {

class AbilityData;
class AssetParser;
template <typename T> class FieldTable;

// One level: the scenes it plays, how hard the chase gets, what it pays and
// which abilities it gives, takes or bans. One asset per level, in "Levels".
// Spawn rates are in hundredths of a spawn per second; each `_inc` raises its
// rate by that value times 0.01 every second.
class LevelData {
public:
    static constexpr const char* kFolder = "Levels";

    std::string level_id; // key of scores and of the level's place in a location
    std::string scene;    // run scene
    std::string title;
    std::string scene_puzzle; // puzzle scene played first; empty for none
    std::string puzzle_param;
    float win_distance = 500.0f;
    bool special_level = false; // starts at once, with only the level's own abilities
    bool show_intro = false;
    int32_t show_tuto = 0; // 0 none, 1 and 2 the two hint kinds
    CameraAngle camera_type = CameraAngle::Front;
    float run_spawn_speed = 20.0f;
    float run_spawn_speed_inc = 5.0f;
    bool car_on = true;
    float car_spawn_speed = 10.0f;
    float car_spawn_speed_inc = 2.0f;
    float car_spawn_radius = 2.0f;
    float truck_probability = 0.0f;
    float truck_spawn_radius = 2.0f;
    bool helicopter_on = true;
    float helicopter_shoot_interval = 4.0f;
    float helicopter_wave_duration = 15.0f;
    float helicopter_wave_interval = 30.0f;
    float helicopter_wave_interval_dec = 10.0f;
    // The level that brings the helicopter in: what the player is told as it
    // first comes down to fire, and that first missile flies slower.
    std::string helicopter_hint;
    float toro_appear_percent = 0.2f; // chance that a placed bull takes part
    float loot_cash_spawn_speed = 20.0f;
    float loot_zorbel_spawn_speed = 11.0f;
    float bubble_spawn_speed = 10.0f;
    std::vector<std::string> bubbles; // bubble template names; each spawn picks one
    std::string runner2_prefab;       // this level's own second officer; empty: the run's
    int32_t difficulty = 3;           // 0 to 5 marks on the map
    int32_t cash_reward = 1000;
    int32_t star_reward = 1;
    // Cash from loot boxes and the token bonus is worth this many times its
    // base, so a hard level's loot keeps pace with its reward.
    float loot_multiplier = 1.0f;
    std::vector<const AbilityData*> ability_choices;  // offered after the level
    std::vector<const AbilityData*> ability_remove;   // taken when the player goes on
    std::vector<const AbilityData*> level_abilities;  // given for this run only
    std::vector<const AbilityData*> banned_abilities; // owned but not given here

    static std::vector<const LevelData*> levels; // the catalogue; empty until loaded

    static void Load(const std::string& path);
    static const LevelData* Get(const std::string& level_id);
    static std::vector<const LevelData*>& GetAll() { return levels; }

    bool IsBanned(AbilityType type) const;
    // `base` cash of loot as this level pays it (rounded, never below 0).
    int32_t LootCash(int32_t base) const;

    // Every authored field: name, type, default, whether required, what it names.
    static const FieldTable<LevelData>& Fields();
    static void Parse(AssetParser& in, LevelData& out);
};

} // namespace game
