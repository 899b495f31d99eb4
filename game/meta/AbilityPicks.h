#pragma once

#include "game/data/AbilityType.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The abilities the player last took into a run, so the pick panel offers the
// same choice again after a retry, a trip to the map or a new launch, and the
// ones the panel has offered before, so it can point out a new one. The
// profile's format is fixed and has no place for them, so they live in a small
// file of their own beside it, by type name: a renamed or removed ability is
// simply no longer picked. Losing the file loses nothing but the convenience.
class AbilityPicks {
public:
    static constexpr const char* kFileName = "ability_picks.json";

    // The remembered picks, read from the data folder the first time (and
    // again whenever the data folder changes). Unreadable or foreign content
    // counts as none.
    static std::vector<AbilityType> Get();
    // Every ability the pick panel has offered so far.
    static std::vector<AbilityType> Seen();
    // Remembers `picks`, and `offered` as seen, in this process and in the
    // data folder; a failed write is logged and they are still kept in memory.
    static void Keep(const std::vector<AbilityType>& picks,
                     const std::vector<AbilityType>& offered = {});

    static std::filesystem::path FilePath();

private:
    struct Lists {
        std::vector<AbilityType> picks;
        std::vector<AbilityType> seen;
    };
    static Lists Read(const std::filesystem::path& path);
    static Lists& Current();
};

} // namespace game
