/*
 * Answers which player level a star total reaches and at how many stars a level begins or ends,
 * from the ascending table levels_stars. Levels count from 1 and entries from 0, so level n begins
 * at entry n-1 and the next level at entry n.
 */
#include "game/data/GlobalData.h"

#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"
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

// With thresholds 0, 10 and 30, level 1 gives 10 and level 3 gives kBeyondTable, as there is no
// entry 3.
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

// The test for 1 comes first because a negative level cast to size_t would be huge and pass as the
// top.
bool GlobalData::IsTopLevel(int32_t level) const {
    return level >= 1 && static_cast<size_t>(level) >= levels_stars.size();
}

const FieldTable<GlobalData>& GlobalData::Fields() {
    using G = GlobalData;
    static const auto table =
        FieldTable<G>()
            .Add("intro_levels", &G::intro_levels,
                 "the introductory levels; entry i is played after i finished levels",
                 {.required = true})
            .Add("levels_stars", &G::levels_stars,
                 "entry i: the stars at which player level i+1 is reached, ascending",
                 {.required = true, .min = 0, .max = 1000000, .units = "stars"});
    return table;
}

void GlobalData::Parse(AssetParser& in, GlobalData& out) {
    Fields().Parse(in, out);
    // Starting at 1 gives each entry a predecessor and skips an empty table; equal neighbours
    // pass.
    for (size_t i = 1; i < out.levels_stars.size(); ++i) {
        if (out.levels_stars[i] < out.levels_stars[i - 1]) {
            in.Problem("levels_stars[" + std::to_string(i) + "]",
                       "is below the threshold before it; thresholds ascend");
        }
    }
}

} // namespace game
