#pragma once

#include "game/data/AssetStore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {
class AbilityData;
class GlobalData;
class LevelData;
class LocationData;
class ShopData;
} // namespace game

namespace content {

// The rules a campaign keeps for it to be playable from end to end, beyond
// what any one file can say of itself. `contentcheck` reports each broken one
// with the file and field to change; the campaign's tests call the same rules.
class CampaignRules {
public:
    // What the rules read: by default the design assets as loaded.
    struct Campaign {
        const game::GlobalData* global = nullptr;
        std::vector<const game::LocationData*> locations; // catalogue order
        std::vector<const game::LevelData*> levels;
        std::vector<const game::AbilityData*> abilities;
        std::vector<const game::ShopData*> shop;

        static Campaign Loaded();
    };

    // Every rule below, in turn.
    static std::vector<game::AssetProblem> Check(const Campaign& c);

    // Played straight through, each location opens by the time the ones
    // before it are done, and not before the one before it has begun.
    static std::vector<game::AssetProblem> Opening(const Campaign& c);
    // Locations open in order of difficulty: each later one's chase is harder
    // on average (more officers, more cars, a longer way to escape).
    static std::vector<game::AssetProblem> Hardening(const Campaign& c);
    // A level belongs to one location, and an introductory level to none.
    static std::vector<game::AssetProblem> OneHomePerLevel(const Campaign& c);
    // Every ability reaches the player: offered after a level, given for a
    // run, or sold.
    static std::vector<game::AssetProblem> AbilitiesOffered(const Campaign& c);
    // A heist named is a heist kind, and its puzzle_param is one it takes.
    static std::vector<game::AssetProblem> Heists(const Campaign& c);
    // Each location names its model, and the map's places cover none of the others.
    static std::vector<game::AssetProblem> MapPlaces(const Campaign& c);
    // The files the game reads by name are there.
    static std::vector<game::AssetProblem> RequiredFiles(const std::filesystem::path& root);
};

} // namespace content
