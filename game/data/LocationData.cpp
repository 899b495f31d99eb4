/*
 * Keeps the catalogue of map locations and turns level ids and positions into the levels of one
 * location. Load fills the static vector that Get searches, so it has to come first. Positions
 * count from 0 in play order; GetClosestAvailableLevel brings one into range and GetLevel turns it
 * into a level or null.
 */
#include "game/data/LocationData.h"

#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"
#include "game/data/LevelData.h"
#include "game/data/ModelData.h"

namespace game {

std::vector<const LocationData*> LocationData::locations;

void LocationData::Load(const std::string& path) {
    locations = AssetStore::Folder<LocationData>(path);
}

const LocationData* LocationData::Get(const std::string& id) {
    for (const LocationData* l : locations) {
        if (l->location_id == id) {
            return l;
        }
    }
    return nullptr;
}

// Null entries are skipped but still count as positions. A result of 0 can mean the first level or
// no match, so a caller that must tell them apart has to compare the id.
int32_t LocationData::GetLevelIndex(const std::string& id) const {
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] && levels[i]->level_id == id) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

int32_t LocationData::GetClosestAvailableLevel(int32_t level) const {
    if (level < 0) {
        return 0;
    }
    // The cast comes before the subtraction so that an empty list gives -1 and not a wrapped
    // unsigned value. With four levels last is 3, and a level of 7 becomes 3.
    const auto last = static_cast<int32_t>(levels.size()) - 1;
    return level > last ? last : level;
}

const LevelData* LocationData::GetLevel(int32_t level) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) {
        return nullptr;
    }
    return levels[static_cast<size_t>(level)];
}

const FieldTable<LocationData>& LocationData::Fields() {
    using L = LocationData;
    static const auto table =
        FieldTable<L>()
            .Add("location_id", &L::location_id, "the location's key in the player's progress",
                 {.required = true})
            .Add("title", &L::title, "the name the map shows", {.required = true})
            .Add("player_level_required", &L::player_level_required,
                 "the player level at which it opens", {.min = 1, .max = 1000})
            .Add("levels", &L::levels, "its levels in play order")
            .Add("model", &L::model, "its look on the map")
            .Add("map_position", &L::map_position,
                 "where it stands on the map, x then z (towards the camera); without it, the "
                 "next free spot down the map",
                 {.min = -500.0, .max = 500.0, .units = "units"});
    return table;
}

void LocationData::Parse(AssetParser& in, LocationData& out) {
    Fields().Parse(in, out);
    // Empty is valid and means no authored place; clearing a list of the wrong length puts the
    // location in that same state.
    if (!out.map_position.empty() && out.map_position.size() != 2) {
        in.Problem("map_position", "must be two numbers, x and z");
        out.map_position.clear();
    }
}

} // namespace game
