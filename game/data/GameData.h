#pragma once

#include <string>
#include <vector>

namespace game {

class AssetParser;
template <typename T> class FieldTable;

// The templates and sounds a run scene spawns and plays, by name. One asset
// per run set-up, in "GameData"; the scene's level context holds it.
class GameData {
public:
    static constexpr const char* kFolder = "GameData";

    std::string runner_prefab;
    std::string runner2_prefab; // may be empty; when set, half the officers use it
    std::string car_prefab;
    std::string truck_prefab;
    std::string scooter_perfab;
    std::string fancy_car_prefab;
    std::string tnt_prefab;
    std::string big_bomb_prefab;
    std::string donut_prefab;
    std::string ramp_prefab;
    std::string barrel_prefab;
    std::string molotov_prefab;
    std::string alcohol_splash;
    std::string lootbox_cash_prefab;
    std::string lootbox_ZORBEL_prefab;
    std::string explosion_prefab;
    std::string explosion_silent_prefab;
    std::string helicopter_prefab = "police_helicopter"; // waits beside the run for its waves
    std::string bull_prefab = "bull_standing";           // stands by the road ahead
    std::vector<std::string> music;                      // one is picked at the start of a run
    std::string audio_win;
    std::string audio_lose;

    // The game_data of the registered level context, or null outside a run.
    static const GameData* Get() { return level_context_data_; }
    // The seam for the run's level context: it registers its game_data here
    // when it registers itself, and clears it when it goes.
    static void RegisterLevelContextData(const GameData* data) { level_context_data_ = data; }

    // The asset of that name in "GameData".
    static const GameData* Asset(const std::string& name);

    // Every authored field: name, type, default, whether required, what it names.
    static const FieldTable<GameData>& Fields();
    static void Parse(AssetParser& in, GameData& out);

private:
    static inline const GameData* level_context_data_ = nullptr;
};

} // namespace game
