/*
 * Plays the game unattended, the bot's hands going into a world stepped at a fixed frame, to learn
 * whether a level can be won from a given profile and how far a fresh game gets. Campaign puts the
 * levels in order; a journey from the first launch records the profile held on entering each
 * level; ProfileFor takes that record, or builds a likely one, for PlayLevel to start from. Each
 * play holds a Launch, which resets the game's static state at both ends, so two must not overlap.
 * The content root has to be set first.
 */
#include "autoplay/CampaignCheck.h"

#include "autoplay/Autoplay.h"
#include "content/ContentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/ScopedTestServices.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/SaveSystem.h"
#include "game/data/TheData.h"
#include "game/puzzles/ThePuzzleLevel.h"
#include "game/services/Analytics.h"
#include "game/services/Notification.h"
#include "game/services/Vibration.h"

#include <algorithm>
#include <memory>

namespace autoplay {

namespace {

// Steps both the world and the services' clock, so game time and the date move on together
// whatever the real speed.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The victory plays for some seconds before the win is told.
constexpr double kEndSettles = 20.0;

// What a process keeps between scenes, back at its start: the next game is
// as a new launch of the game.
void NewProcess() {
    game::SaveSystem::Reset();
    game::PlayerData::player_data.reset();
    game::TheLevel::level_to_load = nullptr;
    game::TheLevel::location_to_load = nullptr;
    game::ThePuzzleLevel::level_to_load = nullptr;
    game::ThePuzzleLevel::location_to_load = nullptr;
    game::Analytics::ga_inited = false;
    game::Notification::inited = false;
    engine::AudioListener::SetVolume(1.0f);
    game::Vibration::active = true;
    // The global data outlives the scene that registered it; a blank
    // registration leaving makes it none.
    {
        game::TheData blank;
        game::TheData::_instance = &blank;
    }
}

// A launch of the game: its services, its state fresh, a world on a phone's
// screen. The state is fresh again when it goes, for whatever runs next in
// this process.
struct Launch {
    explicit Launch(uint32_t seed) : services(seed) {
        // A fixed start, so that what depends on the date does not differ between two plays with
        // one seed.
        services.clock.Set(engine::DateTime::FromCivil(2026, 3, 2, 9, 0, 0));
        services.random.Seed(seed);
        NewProcess();
        content::RegisterAll(world);
        world.input().SetScreenSize(kWidth, kHeight);
    }
    ~Launch() { NewProcess(); }

    // The bot's hands into the input, then a frame.
    void Frame(Autoplay& bot) {
        // Act appends, so last frame's hands must go first or they would be played again.
        hands.clear();
        bot.Act(world, hands);
        for (const Hand& h : hands) {
            h.ApplyTo(world.input());
        }
        world.Step(kFrame);
        services.clock.Advance(kFrame);
    }

    // Unscaled, so a time limit measured with it still runs out when the game slows or stops its
    // own time.
    double Now() const { return world.time().unscaledTime(); }

    // Declared before the world, hence built before it and destroyed after it: the world has its
    // services for its whole life.
    engine::ScopedTestServices services;
    engine::World world;
    std::vector<Hand> hands;
};

// The level being entered or played now, heist or run.
const game::LevelData* LevelInPlay() {
    // A run's level wins over a heist's when both are set; null when neither is.
    if (const game::LevelData* run = game::TheLevel::GetLevel()) {
        return run;
    }
    return game::ThePuzzleLevel::GetLevel();
}

// Null for a level that no location lists, as an intro level may be.
const game::LocationData* HomeOf(const game::LevelData* level) {
    for (const game::LocationData* location :
         game::AssetStore::Folder<game::LocationData>(game::LocationData::kFolder)) {
        for (const game::LevelData* entry : location->levels) {
            if (entry == level) {
                return location;
            }
        }
    }
    return nullptr;
}

} // namespace

void CampaignCheck::UseContent(const std::filesystem::path& assets) {
    // Levels are compared by pointer throughout, so stages listed before this call should not be
    // used after it.
    game::AssetStore::Clear();
    game::AssetStore::SetRoot(assets);
}

std::vector<CampaignCheck::Stage> CampaignCheck::Campaign() {
    std::vector<Stage> stages;
    if (const game::GlobalData* global = game::GlobalData::Asset()) {
        for (const game::LevelData* level : global->intro_levels) {
            if (level) {
                stages.push_back({level, nullptr});
            }
        }
    }
    std::vector<const game::LocationData*> locations =
        game::AssetStore::Folder<game::LocationData>(game::LocationData::kFolder);
    // Stable, so locations that ask for the same player level keep the folder's order; ProfileFor
    // counts on positions in this list.
    std::stable_sort(locations.begin(), locations.end(), [](const auto* a, const auto* b) {
        return a->player_level_required < b->player_level_required;
    });
    for (const game::LocationData* location : locations) {
        for (const game::LevelData* level : location->levels) {
            if (level) {
                stages.push_back({level, location});
            }
        }
    }
    return stages;
}

CampaignCheck::Outcome CampaignCheck::PlayLevel(const Stage& stage, const game::PlayerData& profile,
                                                Skill skill, uint32_t seed) {
    Launch launch(seed);
    // A copy, so the caller's profile stays as it was. It goes in after the Launch, whose reset
    // would drop it.
    game::PlayerData::player_data = std::make_shared<game::PlayerData>(profile);
    game::PlayerData::Get()->Save();
    // Twice the cap, so the time limit below ends the try before the bot's patience can.
    Autoplay bot(seed, skill, kLevelCap * 2.0);
    Outcome outcome;
    if (!game::TheLevel::GoToLevel(stage.location, stage.level)) {
        outcome.cause = "not entered";
        return outcome;
    }
    bool ran = false;
    // Stands for "not ended": subtracting it gives a hugely negative wait, which cannot pass
    // kEndSettles.
    double ended_at = 1e18;
    while (launch.Now() < kLevelCap) {
        launch.Frame(bot);
        const game::TheGame* game = game::TheGame::Get();
        const game::PlayerCharacter* hero = game::PlayerCharacter::Get();
        // Frames spent elsewhere, such as in a heist before the run, use up time but are not
        // judged.
        if (!game || !hero || game::TheLevel::GetLevel() != stage.level) {
            continue;
        }
        ran = true;
        // Looked at before the hero's death, so a frame that shows both counts as a win.
        if (game->won_game) {
            outcome.won = true;
            break;
        }
        if (hero->IsDead()) {
            outcome.cause = hero->death_cause.empty() ? "ended" : hero->death_cause;
            break;
        }
        // A win is told a moment after the run ends.
        ended_at = game->ended ? std::min(ended_at, launch.Now()) : 1e18;
        // A run that ended at 30 s without a win or a death is given up just after 50 s.
        if (launch.Now() - ended_at > kEndSettles) {
            outcome.cause = "ended";
            break;
        }
    }
    outcome.seconds = launch.Now();
    // Reached without a cause when time ran out: "run" if the level's run had begun, otherwise
    // "heist", whatever held it up.
    if (!outcome.won && outcome.cause.empty()) {
        outcome.cause = ran ? "run" : "heist";
    }
    return outcome;
}

CampaignCheck::Journey CampaignCheck::PlayFromFirstLaunch(Skill skill, uint32_t seed,
                                                          double seconds,
                                                          const std::set<std::string>& until) {
    Launch launch(seed);
    Autoplay bot(seed, skill, seconds * 2.0);
    Journey journey;
    launch.world.LoadScene("Start");
    const game::LevelData* last = nullptr;
    std::set<std::string> waiting = until;
    // With no levels named, the journey waits for the whole campaign.
    if (waiting.empty()) {
        for (const Stage& stage : Campaign()) {
            waiting.insert(stage.level->level_id);
        }
    }
    // A level is ticked off on being entered, not won, so the journey stops as the last awaited
    // one opens.
    while (launch.Now() < seconds && !waiting.empty()) {
        launch.Frame(bot);
        const game::LevelData* level = LevelInPlay();
        // Retrying the same level changes nothing here, even with other scenes in between, because
        // `last` is kept while no level is set.
        if (level == last || !level) {
            continue;
        }
        last = level;
        const game::PlayerData* profile = game::PlayerData::Get();
        if (profile && !journey.profiles.contains(level->level_id)) {
            // The profile as it stood when the level was chosen: a run or heist
            // scene's first frame has not changed it yet.
            journey.profiles.emplace(level->level_id, *profile);
        }
        waiting.erase(level->level_id);
        if (const game::LocationData* home = HomeOf(level)) {
            // Keeps the time of the first arrival; later visits do not overwrite it.
            journey.reached.try_emplace(home->location_id, launch.Now());
        }
    }
    journey.seconds = launch.Now();
    journey.escapes = bot.escapes();
    journey.arrests = bot.arrests();
    return journey;
}

game::PlayerData CampaignCheck::ProfileFor(const Journey& journey, const Stage& stage, bool* made) {
    if (auto it = journey.profiles.find(stage.level->level_id); it != journey.profiles.end()) {
        if (made) {
            *made = false;
        }
        return it->second;
    }
    if (made) {
        *made = true;
    }
    // The latest profile the journey recorded, in campaign order, moved on:
    // every level before this one played through, and stars enough to open
    // its location.
    const std::vector<Stage> campaign = Campaign();
    game::PlayerData profile;
    // Stays 0 for a stage outside the campaign, which then gets no earlier profile and no
    // progress.
    size_t at = 0;
    for (size_t i = 0; i < campaign.size(); ++i) {
        if (campaign[i].level == stage.level) {
            at = i;
        }
    }
    // Walks back from the stage just before this one: with `at` 3 it tries 2, 1, 0, and stops
    // without the unsigned index wrapping.
    for (size_t i = at; i-- > 0;) {
        if (auto it = journey.profiles.find(campaign[i].level->level_id);
            it != journey.profiles.end()) {
            profile = it->second;
            break;
        }
    }
    const game::GlobalData* global = game::GlobalData::Asset();
    profile.reached_map = true;
    // Raised, not set, so progress the recorded profile already has is not taken back.
    profile.level = std::max(profile.level, static_cast<int32_t>(at));
    for (size_t i = 0; i < at; ++i) {
        if (const game::LocationData* location = campaign[i].location) {
            const auto& levels = location->levels;
            const auto index = std::find(levels.begin(), levels.end(), campaign[i].level);
            // Progress counts levels done: the third in the list has index 2 and gives 3.
            const int32_t done = static_cast<int32_t>(index - levels.begin()) + 1;
            profile.SetLocationProgress(
                location->location_id,
                std::max(profile.GetLocationProgress(location->location_id), done));
        }
    }
    if (stage.location && global) {
        // Adds stars one by one until they give the required player level; the bound ends the loop
        // if no number of stars does.
        while (global->GetTargetLevel(profile.star) < stage.location->player_level_required &&
               profile.star < 100000) {
            ++profile.star;
        }
        profile.player_level = std::max(profile.player_level, global->GetTargetLevel(profile.star));
    }
    return profile;
}

} // namespace autoplay
