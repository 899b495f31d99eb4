#pragma once

#include "game/data/AbilityType.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The abilities the player last took into a run, so the pick panel offers the
// same choice again after a retry, a trip to the map or a new launch. The
// profile's format is fixed and has no place for them, so they live in a small
// file of their own beside it, by asset name: a renamed or removed ability is
// simply no longer picked. Losing the file loses nothing but the convenience.
class AbilityPicks {
public:
    static constexpr const char* kFileName = "ability_picks.json";

    // The remembered picks, read from the data folder the first time (and
    // again whenever the data folder changes). Unreadable or foreign content
    // counts as none.
    static std::vector<AbilityType> Get();
    // Remembers `picks` in this process and writes them to the data folder;
    // a failed write is logged and the picks are still kept in memory.
    static void Keep(const std::vector<AbilityType>& picks);

    static std::filesystem::path FilePath();

private:
    static std::vector<AbilityType> Read(const std::filesystem::path& path);
};

} // namespace game
