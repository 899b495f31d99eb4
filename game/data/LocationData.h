#pragma once

#include <string>
#include <vector>

namespace game {

class AssetParser;
template <typename T> class FieldTable;
class LevelData;
class ModelData;

// A place on the map: when it opens, and its levels in play order. One asset
// per location, in "Locations".
class LocationData {
public:
    static constexpr const char* kFolder = "Locations";

    std::string location_id; // key of the location's progress in the profile
    std::string title;
    int32_t player_level_required = 1;
    std::vector<const LevelData*> levels; // play order; position 0 first
    const ModelData* model = nullptr;     // its look on the map
    std::vector<float> map_position;      // x, z on the map; empty: the next free spot

    static std::vector<const LocationData*> locations; // the catalogue; empty until loaded

    static void Load(const std::string& path);
    static const LocationData* Get(const std::string& id);
    static std::vector<const LocationData*>& GetAll() { return locations; }

    bool IsUnlocked(int32_t player_level) const { return player_level >= player_level_required; }
    // Position of the level with that id; 0 (the first level) when none has it.
    int32_t GetLevelIndex(const std::string& id) const;
    // `level` held to 0 .. count - 1 (so -1 for a location without levels).
    int32_t GetClosestAvailableLevel(int32_t level) const;
    const LevelData* GetLevel(int32_t level) const;
    bool HasLevel(int32_t level) const { return GetLevel(level) != nullptr; }

    // Every authored field: name, type, default, whether required, what it names.
    static const FieldTable<LocationData>& Fields();
    static void Parse(AssetParser& in, LocationData& out);
};

} // namespace game
