#pragma once

#include <string>
#include <vector>

namespace game {

class AssetParser;
template <typename T> class FieldTable;
class LevelData;

// Game-wide tuning: the introductory levels and the star thresholds of the
// player levels. Exactly one asset, "Global/GlobalData".
class GlobalData {
public:
    static constexpr const char* kFolder = "Global";
    static constexpr int32_t kBeyondTable = 9999999;

    std::vector<const LevelData*> intro_levels; // entry i is played after i finished levels
    std::vector<int32_t> levels_stars;          // entry i: stars at which level i+1 is reached

    // The asset held by the registered TheData.
    static const GlobalData* Get();
    // The asset of that name in "Global".
    static const GlobalData* Asset(const std::string& name = "GlobalData");

    int32_t GetCurrentLevelStars(int32_t level) const;
    int32_t GetNextLevelStars(int32_t level) const;
    // The player level a star total reaches: how many thresholds it meets.
    int32_t GetTargetLevel(int32_t nb_stars) const;
    // Whether no threshold lies above this player level: the table's last
    // level, or beyond it.
    bool IsTopLevel(int32_t level) const;

    // Every authored field: name, type, default, whether required, what it names.
    static const FieldTable<GlobalData>& Fields();
    static void Parse(AssetParser& in, GlobalData& out);
};

} // namespace game
