#include "game/data/GlobalData.h"

#include "game/data/AssetStore.h"
#include "game/data/LevelData.h"
#include "game/data/TheData.h"

namespace game {

const GlobalData* GlobalData::Get() {
    return TheData::RegisteredData();
}

const GlobalData* GlobalData::Asset(const std::string& name) {
    return AssetStore::Find<GlobalData>(name);
}

int32_t GlobalData::GetCurrentLevelStars(int32_t level) const {
    if (level < 1) {
        return 0;
    }
    const auto i = static_cast<size_t>(level - 1);
    return i < levels_stars.size() ? levels_stars[i] : kBeyondTable;
}

int32_t GlobalData::GetNextLevelStars(int32_t level) const {
    if (level < 0) {
        return 0;
    }
    const auto i = static_cast<size_t>(level);
    return i < levels_stars.size() ? levels_stars[i] : kBeyondTable;
}

int32_t GlobalData::GetTargetLevel(int32_t nb_stars) const {
    int32_t count = 0;
    for (int32_t threshold : levels_stars) {
        if (threshold <= nb_stars) {
            ++count;
        }
    }
    return count;
}

void GlobalData::Parse(AssetParser& in, GlobalData& out) {
    in.Known({"intro_levels", "levels_stars"});
    if (!in.file().Has("intro_levels")) {
        in.Problem("intro_levels", "is required but missing");
    }
    if (!in.file().Has("levels_stars")) {
        in.Problem("levels_stars", "is required but missing");
    }
    out.intro_levels = in.Refs<LevelData>("intro_levels");
    out.levels_stars = in.Ints("levels_stars");
    for (size_t i = 1; i < out.levels_stars.size(); ++i) {
        if (out.levels_stars[i] < out.levels_stars[i - 1]) {
            in.Problem("levels_stars[" + std::to_string(i) + "]",
                       "is below the threshold before it; thresholds ascend");
        }
    }
}

} // namespace game
