#pragma once

#include "autoplay/Skill.h"
#include "game/data/PlayerData.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {
class LevelData;
class LocationData;
} // namespace game

namespace autoplay {

// Plays the campaign with the bot, headless and in this process, each game
// from a fresh start of the game's state as a new launch has it: one level
// with a given profile, or the whole game from a first launch. Everything
// follows from the seed.
class CampaignCheck {
public:
    // Game seconds one level may take, heist and run, before it counts as
    // not escaped.
    static constexpr double kLevelCap = 900.0;

    struct Stage {
        const game::LevelData* level = nullptr;
        const game::LocationData* location = nullptr; // none for the introduction
    };
    // Every campaign level in the order a player meets them: the introduction,
    // then each location's levels, the locations by the player level that
    // opens them.
    static std::vector<Stage> Campaign();

    struct Outcome {
        bool won = false;
        double seconds = 0.0; // from entering the level to the end of its run
        // What ended a loss: the hero's death cause ("tackle", "car",
        // "missile"...), or "heist"/"run" when the cap came first there.
        std::string cause;
    };
    static Outcome PlayLevel(const Stage& stage, const game::PlayerData& profile, Skill skill,
                             uint32_t seed);

    struct Journey {
        // The profile as the player entered each level for the first time.
        std::map<std::string, game::PlayerData> profiles;
        // Game seconds at which a level of each location was first entered.
        std::map<std::string, double> reached;
        int escapes = 0;
        int arrests = 0;
        double seconds = 0.0; // played
    };
    // From a first launch for `seconds` of game time, or until every level
    // named in `until` (every campaign level when it is empty) has been
    // entered.
    static Journey PlayFromFirstLaunch(Skill skill, uint32_t seed, double seconds,
                                       const std::set<std::string>& until = {});

    // The profile a player has on reaching `stage`: the one the journey
    // recorded, else the latest one it recorded before it moved on to the
    // stage by hand (progress and stars just enough to open it). `made`
    // says which.
    static game::PlayerData ProfileFor(const Journey& journey, const Stage& stage, bool* made);

    // Where the game's content is read from, once per process, before any game.
    static void UseContent(const std::filesystem::path& assets);
};

} // namespace autoplay
