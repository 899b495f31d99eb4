#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"
#include "game/abilities/LootType.h"
#include "game/core/GameState.h"
#include "game/data/AbilityType.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

class LevelData;

// One chase run. When the scene starts it grants the run's abilities; each frame
// it watches for the win (the hero has covered the level's distance) and the
// loss (the hero is down), and spawns officers, police cars, loot boxes and
// bubbles on four accumulators; it plays the victory sequence, counts the run's
// loot and, when the player goes on, pays it into the profile and moves on.
//
// The counters hold what the run has taken so far: loot picked up, nothing
// promised. An escape adds the level's reward and the token bonus on top; an
// arrest keeps a share of the loot, paid at once, so that even a lost run
// moves a stuck player on.
//
// Pausing freezes the world's scaled time, so everything that runs on it
// (motion, physics, timed calls, routines, spawns, cooldowns) stands still
// while the interface animates on unscaled time; `paused` is raised too, for
// the actors that also test it. Play goes on after a short count, so the
// player's hands are back on the street first. Once `ended` is set nothing
// changes the run's state again.
class TheGame : public engine::Behaviour, public engine::SceneSingleton<TheGame> {
public:
    // Each accumulator fires when it passes this, and starts again from 0.
    static constexpr float kSpawnThreshold = 100.0f;
    static constexpr float kCarTimerStart = -5.0f; // the first car comes a little later
    static constexpr float kMusicVolume = 0.4f;
    static constexpr int32_t kFreeSelectorAbilities = 3;  // more, and the player chooses
    static constexpr const char* kEndChannel = "victory"; // both stings, interrupting
    static constexpr float kEndVolume = 0.8f;
    // Where spawns appear relative to the hero (+z is behind him).
    static constexpr float kRunnerSide = 10.0f;
    static constexpr float kRunnerBehind = 10.0f;
    static constexpr float kCarBehind = 100.0f;
    static constexpr float kLootAhead = 20.0f;
    static constexpr float kBubbleHeight = 2.0f;
    // The victory sequence: steps 0.1 s apart, the hero's closing jump, the
    // end report.
    static constexpr double kVictoryFanfare = 1.0; // scaled seconds before the steps
    static constexpr double kVictoryStep = 0.1;
    static constexpr int kVictorySteps = 50;
    static constexpr int kVictoryJumpStep = 20;
    static constexpr int kVictoryReportStep = 30;
    // The count between the menu's Resume (or the picker's Go) and play.
    static constexpr int kResumeCount = 3;
    static constexpr float kResumeStep = 0.5f;         // unscaled seconds per number
    static constexpr int32_t kArrestKeepsPercent = 50; // of the loot's cash

    GameState state = GameState::Normal;
    bool ended = false; // never cleared
    bool paused = false;
    bool won_game = false;
    float runner_spawn_timer = 0.0f;
    float car_spawn_timer = kCarTimerStart;
    float loot_cash_spawn_timer = 0.0f;
    float loot_zorbel_spawn_timer = 0.0f;
    float bubble_spawn_timer = 0.0f;
    float current_runner_spawn_speed = 0.0f; // accumulator units per second
    float current_car_spawn_speed = 0.0f;
    int32_t cash_collected = 0;
    int32_t star_collected = 0;
    int32_t zorbel_collected = 0;
    std::set<AbilityType> added_abilities;
    int32_t takedowns = 0; // officers and cars put out of the chase before the end
    // How the run ended, for the end panel: filled as it ends.
    struct Outcome {
        std::string cause;     // what brought the hero down; empty on an escape
        float distance = 0.0f; // how far he got, up to the level's distance
        float goal = 0.0f;
        int32_t loot_cash = 0; // picked up on the way
        int32_t reward_cash = 0;
        int32_t bonus_cash = 0; // for the tokens
        int32_t reward_star = 0;
        int32_t bonus_star = 0;
        int32_t record_star = 0; // a won level played again: tokens beyond its best
        int32_t kept_cash = 0;   // of the loot, after an arrest
    } outcome;
    // Each granted ability's level (1 and up), and the order they came in.
    std::map<AbilityType, int32_t> ability_levels;
    std::vector<AbilityType> granted_order;

    // The run's start, once the abilities are settled.
    void StartGameplay();

    // Abilities of this run; a second grant of the same type does nothing.
    void AddAbility(AbilityType type, int32_t level);
    // What a grant changes in the hero: speed, life, or a vehicle in his place.
    void InitAbility(AbilityType type, int32_t level);
    bool HasAbility(AbilityType type) const { return added_abilities.contains(type); }
    // The level it came into this run at; 0 when the run does not have it.
    int32_t GetAbilityLevel(AbilityType type) const;
    // Tells the abilities the run starts with: "run abilities tnt,donut".
    void TellAbilities() const;

    // Spawning, around the registered hero (who may be a vehicle).
    void SpawnRunner();
    void SpawnCar();
    void SpawnLootBox(const std::string& prefab);
    void SpawnBubble(const std::string& prefab);

    // Loot and counters.
    void GainLoot(LootType type, int32_t value);
    void AddCash(int32_t value);
    void AddStar(int32_t value);
    int32_t GetCashCollected() const { return cash_collected; }
    int32_t GetStarCollected() const { return star_collected; }
    int32_t GetZorbelCollected() const { return zorbel_collected; }
    int32_t GetZorbelCashBonus() const;
    int32_t GetZorbelStarBonus() const;
    // A level already won, played again, pays a star for each token beyond
    // the best kept for it (three count), so each finished level still has
    // something to win; a first play, or a level without a location, none.
    int32_t GetRecordStarBonus() const;
    static constexpr int32_t kRecordTokens = 3;
    int32_t GetCashTotal() const;
    int32_t GetStarTotal() const;

    // The end of the run.
    void EndGame();
    // What an arrest leaves the player: a share of the loot, paid at once.
    void PayArrest();
    // Slow motion, fireworks over the chasers, the end report, then the panel.
    engine::Routine VictoryRoutine();
    void ShowEndGame(bool win);
    void AfterEndGame();
    // Pays a won run into the profile and saves it, as soon as the win is
    // told, so that a player who closes the game on the win panel keeps it;
    // loot that lands after that is paid on top. Only a campaign level pays:
    // a street opened to try things out leaves the player's progress as it was.
    void PayRun();
    // Pays what is left of the run and loads the next scene.
    void GoToNextLevel();
    // One of the introductory levels or a level of a map location.
    static bool IsCampaignLevel(const LevelData* level);

    // State.
    void SetState(GameState s);
    bool IsJetMode() const { return state == GameState::JetView; }
    std::string GetLevelTag() const;
    bool HasEnded() const { return ended; }
    bool IsPaused() const { return paused; }
    bool IsPausedOrEnded() const { return paused || ended; }
    // Freezes the run's time and raises the flag; Unpause puts back the time
    // scale that was in force (the victory's slow motion included). Either is
    // harmless when the run is already there.
    void Pause();
    void Unpause();
    // Sets the run's time scale, or the one a pause will give back.
    void SetRunTimeScale(float scale);

    // The pause menu: the HUD's button, Escape (a phone's back) and the window
    // going away open it; its Resume starts the count back into play. A run
    // that has ended has no menu.
    void OpenMenu();
    void ResumeFromMenu();
    bool IsCountingDown() const { return resume_left_ > 0.0f; }
    // The number on show while counting back into play, or 0.
    int32_t CountShown() const;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // True when the run waits for the player's picks.
    bool GrantProfileAbilities();
    void CheckEnd();
    void AdvanceSpawns(float dt);
    // The music gives way to the escape's or the arrest's sting.
    void PlayEndSting(bool win);
    void SpawnVehicle(const std::string& prefab);
    // Escape, the window going away, and the count back into play; these run
    // on unscaled time, paused or not.
    void FollowPauseControls();
    // With the template's own rotation, or upright.
    void Spawn(const std::string& prefab, const engine::Vec3& at, bool upright);

    bool paid_ = false;      // the win has been paid into the profile
    bool travelled_ = false; // the next scene has been asked for
    int32_t paid_cash_ = 0;  // of cash_collected, what the profile already holds
    int32_t paid_star_ = 0;
    float held_scale_ = 1.0f;  // the time scale a pause gives back
    bool time_frozen_ = false; // this run set the time scale to 0
    float resume_left_ = 0.0f; // unscaled seconds of the count still to go
};

} // namespace game
