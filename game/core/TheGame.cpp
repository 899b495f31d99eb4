/*
 * Runs one level from its opening to its pay-out. Start grants abilities and either begins play or
 * holds the run for the ability picker; Update then handles the pause menu, tests for a win or an
 * arrest and advances the spawn timers. Both endings pass through EndGame, which sets ended: an
 * arrest settles in that same frame, while a win goes on in the VictoryRoutine coroutine. Loot
 * gathers in counters local to the run, and the saved profile changes only in PayRun and
 * PayArrest. Pausing works by setting the world's time scale to zero, so code that must work
 * during a pause needs unscaled time.
 */
#include "game/core/TheGame.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/abilities/Jet.h"
#include "game/core/GameplayUI.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/PlayerData.h"
#include "game/meta/AbilitySelectPanel.h"
#include "game/meta/EndGamePanel.h"
#include "game/meta/LevelUpPanel.h"
#include "game/opponents/Helico.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/services/Analytics.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"
#include "game/ui/BlackPanel.h"
#include "game/ui/GameMenuPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Counters add without wrapping: an absurd bonus must not turn a fortune into debt.
int32_t Add(int32_t a, int32_t b) {
    // The sum of two 32-bit values always fits in 64 bits, so the clamp sees the true result: the
    // largest int32 plus 1 stays at the largest int32.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

void TheGame::OnCreate() {
    Claim();
    // Start reads the profile through PlayerData::Get() for abilities and sound settings, so it
    // has to be loaded by then.
    PlayerData::Load();
}

void TheGame::OnDestroy() {
    Release();
}

void TheGame::Start() {
    if (BlackPanel* curtain = BlackPanel::Get()) {
        curtain->Show(true);
        curtain->Hide(false);
    }

    const LevelData* level = TheLevel::GetLevel();
    if (!level) {
        return;
    }
    // Copies are taken because AdvanceSpawns raises these speeds during the run, while the level
    // data must keep its starting values for the next one.
    current_runner_spawn_speed = level->run_spawn_speed;
    current_car_spawn_speed = level->car_spawn_speed;

    // The short circuit matters: on a special level GrantProfileAbilities is not called at all, so
    // the profile's abilities stay out and no picker opens.
    const bool choosing = !level->special_level && GrantProfileAbilities();
    // The level's own abilities come even on special levels, whatever it bans.
    for (const AbilityData* entry : level->level_abilities) {
        // These come after the profile's grants, and AddAbility ignores a type already held. An
        // ability the player owns at level 3 therefore stays at 3 when the level also hands it out
        // at 1.
        if (entry) {
            AddAbility(entry->type, 1);
        }
    }
    if (const TheLevel* context = TheLevel::Get(); context && context->test_ability) {
        AddAbility(context->test_ability->type, 1);
    }
    if (choosing) {
        // The run stays frozen here until something calls StartGameplay or Unpause; Start itself
        // does neither on this path.
        Pause();
    } else {
        StartGameplay();
        TellAbilities();
    }

    cash_collected = 0;
    star_collected = 0;

    const GameData* data = GameData::Get();
    if (data && !data->music.empty()) {
        // The pick is used directly as an index, so this depends on the integer Range leaving out
        // its upper bound. The emptiness test above keeps the range from being empty.
        const int pick = engine::Services::Random().Range(0, static_cast<int>(data->music.size()));
        if (TheAudio* audio = TheAudio::Get()) {
            audio->PlayMusic(data->music[static_cast<size_t>(pick)], kMusicVolume, true);
        }
    }

    // The player's switches: sound for everything at once, and vibration.
    const PlayerData* profile = PlayerData::Get();
    engine::AudioListener::SetVolume(profile->audio_on ? 1.0f : 0.0f);
    Vibration::active = profile->vibration_on;

    Analytics::Init();
    Analytics::RegisterGameStart(level->level_id);
}

// Returns true when the player has to choose, which tells Start to hold the run. Even then the
// profile's other abilities are granted at once, and only the selector ones are left to the panel.
// Entries without data or banned by the level are skipped in both cases. The level must exist,
// which Start checks before calling.
bool TheGame::GrantProfileAbilities() {
    PlayerData* profile = PlayerData::Get();
    const LevelData* level = TheLevel::GetLevel();
    // More than three selector abilities is too many to take at once: the
    // player picks which go along, and the run waits for the choice.
    AbilitySelectPanel* picker = AbilitySelectPanel::Get();
    const bool choose = picker && profile->CountSelectorAbilities() > kFreeSelectorAbilities;
    for (const auto& entry : profile->GetAbilities()) {
        const AbilityData* data = AbilityData::Get(entry.key);
        if (!data || level->IsBanned(entry.key) || (choose && data->selector_ability)) {
            continue;
        }
        AddAbility(entry.key, entry.value);
    }
    if (choose) {
        picker->ShowPanel();
    }
    return choose;
}

void TheGame::StartGameplay() {
    // Also reached when nothing was paused, where Unpause leaves the time scale untouched.
    Unpause();
    // The intro shot plays over a run that has already begun.
    TheCamera* camera = TheCamera::Get();
    const LevelData* level = TheLevel::GetLevel();
    if (camera && level && level->show_intro) {
        // TheCamera moves on to the gameplay camera by itself, either at once when the rig has no
        // intro shot or after kIntroSeconds, so nothing here has to follow up.
        camera->StartIntroCamera();
    } else if (camera) {
        camera->StartGameCamera();
    }
}

void TheGame::AddAbility(AbilityType type, int32_t level) {
    // The first grant of a type stands and a later one is dropped whole, level included.
    // InitAbility adds to the hero's values, so running it twice for one hero would stack the
    // bonus.
    if (HasAbility(type)) {
        return;
    }
    // A level below 1 (an old or edited profile) plays as the first.
    const int32_t at = std::max(level, 1);
    // Stored before InitAbility runs, so the level can already be looked up through
    // GetAbilityLevel while the ability takes effect.
    ability_levels[type] = at;
    granted_order.push_back(type);
    InitAbility(type, at);
    if (GameplayUI* hud = GameplayUI::Get()) {
        hud->AddAbilityButton(type, at);
    }
    added_abilities.insert(type);
}

int32_t TheGame::GetAbilityLevel(AbilityType type) const {
    const auto it = ability_levels.find(type);
    return it == ability_levels.end() ? 0 : it->second;
}

// Sends the abilities in the order they were granted, joined by commas without spaces, or the word
// none when there are none.
void TheGame::TellAbilities() const {
    std::string names;
    for (const AbilityType type : granted_order) {
        names += (names.empty() ? "" : ",") + AbilityData::AssetName(type);
    }
    world().Notify("run", "abilities " + (names.empty() ? std::string("none") : names));
}

// Applies only the effects that change the hero at the moment of granting; other types fall
// through to the default and are merely recorded by AddAbility. The effects are additive, so call
// this once per ability for each hero object.
void TheGame::InitAbility(AbilityType type, int32_t level) {
    PlayerCharacter* hero = PlayerCharacter::Get();
    const GameData* data = GameData::Get();
    if (!hero) {
        return;
    }
    const AbilityData* adata = AbilityData::Get(type);
    switch (type) {
    // The level sets how much: a faster sprint, more tackles slipped.
    case AbilityType::RunFast:
        hero->move_speed += AbilityData::kSprintBonus * (adata ? adata->PowerAt(level) : 1.0f);
        break;
    case AbilityType::Dodge:
        hero->life +=
            adata ? adata->UsesAt(level, AbilityData::kDodgeTackles) : AbilityData::kDodgeTackles;
        break;
    // One vehicle per run: the first granted wins.
    case AbilityType::ScooterVehicle:
        if (data && !HasAbility(AbilityType::CarVehicle)) {
            SpawnVehicle(data->scooter_perfab);
        }
        break;
    case AbilityType::CarVehicle:
        if (data && !HasAbility(AbilityType::ScooterVehicle)) {
            SpawnVehicle(data->fancy_car_prefab);
        }
        break;
    default:
        break;
    }
}

void TheGame::SpawnVehicle(const std::string& prefab) {
    PlayerCharacter* hero = PlayerCharacter::Get();
    if (prefab.empty() || !hero) {
        return;
    }
    // The vehicle carries its own hero, who registers himself as it is made
    // and from then on is the one everybody follows.
    const engine::Transform& t = hero->transform();
    if (world().Instantiate(prefab, t.position(), t.rotation())) {
        // The old hero is switched off, not destroyed, so the local pointer can still be compared
        // with the new one below.
        hero->gameObject().SetActive(false);
        // The shoes and the slipperiness granted before go with him: what the
        // run gives does not hang on the order the player got things in.
        for (const AbilityType passive : {AbilityType::RunFast, AbilityType::Dodge}) {
            // The second test makes sure another hero has really taken over. Without it a prefab
            // that brought no hero would give the old one his speed and dodges a second time.
            if (HasAbility(passive) && PlayerCharacter::Get() != hero) {
                InitAbility(passive, GetAbilityLevel(passive));
            }
        }
    }
}

void TheGame::Pause() {
    // Only the first Pause saves the scale. A second one, such as reopening the menu during the
    // resume count, would otherwise save the zero already in force, and Unpause would then restore
    // a stopped world.
    if (!time_frozen_) {
        held_scale_ = world().time().timeScale();
        world().time().SetTimeScale(0.0f);
        time_frozen_ = true;
    }
    paused = true;
}

void TheGame::Unpause() {
    if (time_frozen_) {
        world().time().SetTimeScale(held_scale_);
        time_frozen_ = false;
    }
    paused = false;
    // Clearing the count here keeps a leftover countdown from running on after some other caller
    // has already released the run.
    resume_left_ = 0.0f;
}

void TheGame::SetRunTimeScale(float scale) {
    // During a freeze the new scale is only remembered and takes effect at Unpause; setting it
    // directly would start the world moving behind the menu.
    if (time_frozen_) {
        held_scale_ = scale;
    } else {
        world().time().SetTimeScale(scale);
    }
}

void TheGame::OpenMenu() {
    GameMenuPanel* menu = GameMenuPanel::Get();
    if (ended || !menu) {
        return;
    }
    // Opening the menu during the resume count cancels the count. Time is still frozen at that
    // point, so the run does not slip forward in between.
    resume_left_ = 0.0f;
    Pause();
    if (!menu->IsVisible()) {
        menu->Show(false);
    }
}

void TheGame::ResumeFromMenu() {
    if (paused && !ended) {
        // Only starts the count; the world stays frozen until FollowPauseControls has run it down
        // and calls Unpause.
        resume_left_ = static_cast<float>(kResumeCount) * kResumeStep;
    }
}

int32_t TheGame::CountShown() const {
    if (resume_left_ <= 0.0f) {
        return 0;
    }
    // Rounding up shows the step in progress: 2.4 steps left reads 3 and 0.2 left reads 1. The
    // upper clamp covers the first frame, where float rounding could push the quotient just above
    // kResumeCount and show one number too many.
    return std::clamp(static_cast<int32_t>(std::ceil(resume_left_ / kResumeStep)), 1, kResumeCount);
}

void TheGame::FollowPauseControls() {
    if (resume_left_ > 0.0f) {
        // Scaled time stands still during a pause, so the count must use the unscaled delta or it
        // would never finish.
        resume_left_ -= world().time().unscaledDeltaTime();
        if (resume_left_ <= 0.0f) {
            Unpause();
        }
    }
    const GameMenuPanel* menu = GameMenuPanel::Get();
    const bool menu_open = menu && menu->IsVisible();
    // Paused with neither the menu nor the count on show is the picker's wait:
    // its own panel has the screen, and the run is held already.
    const bool picking = paused && !menu_open && !IsCountingDown();
    // Returning before TakeBack leaves the back key for whichever panel is open; taking it here
    // would steal it from that panel.
    if (ended || menu_open || picking) {
        return;
    }
    // The back key is taken before anything else reads it, so the menu that
    // opens now does not also close on it in this same frame.
    const bool back = UIPanel::TakeBack(world());
    if (back || world().input().wentAway()) {
        OpenMenu();
    }
}

void TheGame::Update() {
    // Has to come before the paused check below, since it is what ends the countdown and lifts the
    // pause.
    FollowPauseControls();
    if (ended || paused) {
        return;
    }
    CheckEnd();
    // The spawns still run in the frame that ended the run.
    AdvanceSpawns(world().time().deltaTime());
}

void TheGame::CheckEnd() {
    const LevelData* level = TheLevel::GetLevel();
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!level || !hero) {
        return;
    }
    // The win is tested first and EndGame sets ended at once, which is what lets the arrest test
    // below see that the run is already over.
    if (hero->GetDistance() > level->win_distance) {
        EndGame();
        StartRoutine(VictoryRoutine());
    }
    // A hero caught on the very frame he crossed the line has still escaped.
    if (!ended && hero->death) {
        outcome.cause = hero->death_cause;
        // Recorded before the cut, so the outcome holds both what was carried and what was kept.
        // The product is taken in 64 bits so large sums cannot overflow, and the division drops
        // the fraction: were the share 20 percent, 99 would keep 19.
        outcome.loot_cash = cash_collected;
        outcome.kept_cash = static_cast<int32_t>(static_cast<int64_t>(std::max(0, cash_collected)) *
                                                 kArrestKeepsPercent / 100);
        cash_collected = outcome.kept_cash;
        star_collected = 0;
        zorbel_collected = 0;
        EndGame();
        PayArrest();
        ShowEndGame(false);
        PlayEndSting(false);
    }
}

void TheGame::AdvanceSpawns(float dt) {
    const LevelData* level = TheLevel::GetLevel();
    if (!level) {
        return;
    }
    // Each timer fills at its speed per second and fires past kSpawnThreshold, so doubling a speed
    // halves the gap. Firing resets the timer to zero and drops the excess, which limits each kind
    // to one spawn per frame even after a long one.
    runner_spawn_timer += dt * current_runner_spawn_speed;
    car_spawn_timer += dt * current_car_spawn_speed;
    // The increment is in hundredths per second: a value of 5 raises the speed by 0.05 each
    // second, or by 3 over a minute.
    current_runner_spawn_speed += level->run_spawn_speed_inc * 0.01f * dt;
    current_car_spawn_speed += level->car_spawn_speed_inc * 0.01f * dt;
    loot_cash_spawn_timer += dt * level->loot_cash_spawn_speed;
    loot_zorbel_spawn_timer += dt * level->loot_zorbel_spawn_speed;
    bubble_spawn_timer += dt * level->bubble_spawn_speed;

    const GameData* data = GameData::Get();
    if (runner_spawn_timer > kSpawnThreshold) {
        runner_spawn_timer = 0.0f;
        SpawnRunner();
    }
    // Without cars the accumulator keeps growing but never fires.
    if (level->car_on && car_spawn_timer > kSpawnThreshold) {
        car_spawn_timer = 0.0f;
        SpawnCar();
    }
    if (loot_cash_spawn_timer > kSpawnThreshold) {
        loot_cash_spawn_timer = 0.0f;
        if (data) {
            SpawnLootBox(data->lootbox_cash_prefab);
        }
    }
    if (loot_zorbel_spawn_timer > kSpawnThreshold) {
        loot_zorbel_spawn_timer = 0.0f;
        if (data) {
            SpawnLootBox(data->lootbox_ZORBEL_prefab);
        }
    }
    if (bubble_spawn_timer > kSpawnThreshold) {
        bubble_spawn_timer = 0.0f;
        if (!level->bubbles.empty()) {
            const int pick =
                engine::Services::Random().Range(0, static_cast<int>(level->bubbles.size()));
            SpawnBubble(level->bubbles[static_cast<size_t>(pick)]);
        }
    }
}

void TheGame::SpawnRunner() {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    const GameData* data = GameData::Get();
    if (!hero || !data) {
        return;
    }
    engine::Random& random = engine::Services::Random();
    const float side = random.Value() > 0.5f ? -kRunnerSide : kRunnerSide;
    const std::string* prefab = &data->runner_prefab;
    // A location may send officers of its own: the ski patrol of the snow.
    const LevelData* level = TheLevel::GetLevel();
    // The level's own second runner replaces the general one when set. If neither is set, only the
    // first prefab is used.
    const std::string& second =
        level && !level->runner2_prefab.empty() ? level->runner2_prefab : data->runner2_prefab;
    if (!second.empty() && random.Value() < 0.5f) {
        prefab = &second;
    }
    const engine::Vec3 h = hero->transform().position();
    // Officers come from the pavements behind him and catch up.
    Spawn(*prefab, {side, 0.0f, h.z + kRunnerBehind}, false);
}

void TheGame::SpawnCar() {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    const GameData* data = GameData::Get();
    const LevelData* level = TheLevel::GetLevel();
    if (!hero || !data || !level) {
        return;
    }
    engine::Random& random = engine::Services::Random();
    const float side = random.Value() > 0.5f ? -1.0f : 1.0f;
    const bool truck = random.Value() < level->truck_probability;
    const float radius = truck ? level->truck_spawn_radius : level->car_spawn_radius;
    const engine::Vec3 h = hero->transform().position();
    Spawn(truck ? data->truck_prefab : data->car_prefab, {side * radius, 0.0f, h.z + kCarBehind},
          false);
}

void TheGame::SpawnLootBox(const std::string& prefab) {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero) {
        return;
    }
    const float x = engine::Services::Random().Range(-hero->move_radius, hero->move_radius);
    // The hero runs toward negative z, so subtracting puts the box ahead of him, while the chasers
    // above are placed behind by adding. The sideways range is his own move_radius, which keeps
    // the box within his reach.
    Spawn(prefab, {x, 0.0f, hero->transform().position().z - kLootAhead}, true);
}

void TheGame::SpawnBubble(const std::string& prefab) {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero) {
        return;
    }
    const float x = engine::Services::Random().Range(-hero->move_radius, hero->move_radius);
    Spawn(prefab, {x, kBubbleHeight, hero->transform().position().z - kLootAhead}, true);
}

void TheGame::Spawn(const std::string& prefab, const engine::Vec3& at, bool upright) {
    // An optional template left empty in the data spawns nothing.
    if (prefab.empty()) {
        return;
    }
    if (upright) {
        // This is the identity rotation, with w written first.
        world().Instantiate(prefab, at, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else {
        world().Instantiate(prefab, at);
    }
}

void TheGame::GainLoot(LootType type, int32_t value) {
    if (type == LootType::Cash) {
        cash_collected = Add(cash_collected, value);
    } else if (type == LootType::ZORBEL) {
        zorbel_collected = Add(zorbel_collected, value);
    }
}

void TheGame::AddCash(int32_t value) {
    // Takes negative amounts too, but the counter stops at zero: 50 with -80 added gives 0, not
    // -30. GainLoot has no such floor.
    cash_collected = std::max(0, Add(cash_collected, value));
}

void TheGame::AddStar(int32_t value) {
    star_collected = std::max(0, Add(star_collected, value));
}

int32_t TheGame::GetZorbelCashBonus() const {
    // One token gives 250, two give 500, and three or more give a flat 1000. The level's LootCash
    // then has the last word on the amount.
    const int32_t base = zorbel_collected < 3 ? zorbel_collected * 250 : 1000;
    const LevelData* level = TheLevel::GetLevel();
    return level ? level->LootCash(base) : base;
}

int32_t TheGame::GetZorbelStarBonus() const {
    return zorbel_collected > 2 ? 1 : 0;
}

// Pays one star for each token by which a replay beats the stored score: a best of 1 and 3 now
// gives 2, as long as kRecordTokens allows 3. It gives nothing for a first win or for a level
// outside the current location. It must be read before PayRun stores this run's score, after which
// the difference is zero.
int32_t TheGame::GetRecordStarBonus() const {
    const PlayerData* profile = PlayerData::Get();
    const LevelData* level = TheLevel::GetLevel();
    const LocationData* location = TheLevel::GetLocation();
    if (!profile || !level || !location ||
        std::ranges::find(location->levels, level) == location->levels.end()) {
        return 0;
    }
    const bool won_before = profile->GetLocationProgress(location->location_id) >
                            location->GetLevelIndex(level->level_id);
    if (!won_before) {
        return 0;
    }
    const int32_t best = std::clamp(profile->GetLevelScore(level->level_id), 0, kRecordTokens);
    const int32_t now = std::clamp(zorbel_collected, 0, kRecordTokens);
    return std::max(0, now - best);
}

int32_t TheGame::GetCashTotal() const {
    const PlayerData* profile = PlayerData::Get();
    // Only the part not yet covered by paid_cash_ is added, so a win's pay-out does not change the
    // total: 1000 saved with 300 unpaid shows 1300, and after PayRun it is 1300 saved with nothing
    // to add.
    return Add(profile ? profile->cash : 0, cash_collected - paid_cash_);
}

int32_t TheGame::GetStarTotal() const {
    const PlayerData* profile = PlayerData::Get();
    return Add(profile ? profile->star : 0, star_collected - paid_star_);
}

void TheGame::PayArrest() {
    if (paid_) {
        return;
    }
    paid_ = true;
    PlayerData* profile = PlayerData::Get();
    if (profile && cash_collected > 0 && IsCampaignLevel(TheLevel::GetLevel())) {
        profile->AddCash(cash_collected);
        profile->Save();
    }
}

void TheGame::EndGame() {
    if (const PlayerCharacter* hero = PlayerCharacter::Get()) {
        const LevelData* level = TheLevel::GetLevel();
        outcome.goal = level ? level->win_distance : 0.0f;
        // The frame that wins usually overshoots the line, so 500.3 of 500 is reported as 500.
        outcome.distance = std::clamp(hero->GetDistance(), 0.0f, outcome.goal);
    }
    // A jet still in flight hands the view back, without its closing bomb.
    if (Jet* jet = Jet::Get()) {
        jet->EndJet();
    }
    ended = true;
    state = GameState::Ended;
}

engine::Routine TheGame::VictoryRoutine() {
    // Each step is due at a fixed time after the win, so the frames' rounding
    // does not pile up over fifty steps.
    const double won_at = world().time().time();
    // Turns a moment after the win into the wait left from now: a step due at 1.00 when 0.97 has
    // passed waits 0.03, so a late frame shortens the next wait and delays nothing further.
    const auto until = [this, won_at](double seconds_after_win) {
        return engine::WaitSeconds{
            static_cast<float>(won_at + seconds_after_win - world().time().time())};
    };

    SetRunTimeScale(0.5f);
    if (TheCamera* camera = TheCamera::Get()) {
        camera->ZoomIn();
    }
    co_await until(kVictoryFanfare);

    PlayEndSting(true);
    Vibration::TriggerSuccess();

    engine::Random& random = engine::Services::Random();
    // Keeps the hero's last known position, so the blasts still have a centre if he is gone at a
    // later step. He is looked up again after each wait because he may have changed or vanished
    // meanwhile.
    engine::Vec3 h{0.0f};
    for (int i = 0; i < kVictorySteps; ++i) {
        co_await until(kVictoryFanfare + kVictoryStep * (i + 1));
        // The hero runs on through all of this; the blasts follow him.
        PlayerCharacter* hero = PlayerCharacter::Get();
        if (hero) {
            h = hero->transform().position();
        }
        // Drawn one by one because C++ does not fix the order in which constructor arguments are
        // evaluated; this way the sequence of random numbers is the same on each compiler.
        const float dx = random.Range(-5.0f, 5.0f);
        const float dy = random.Range(1.0f, 5.0f);
        const float dz = random.Range(6.0f, 20.0f);
        const engine::Vec3 p = h + engine::Vec3(dx, dy, dz);
        if (const GameData* data = GameData::Get()) {
            Spawn(data->explosion_silent_prefab, p, true);
        }
        // Every fifth step also takes out pursuers, and its reach grows with the step: 0, then 5,
        // then 10 and so on.
        if (i % 5 == 0) {
            const float range = static_cast<float>(i);
            Police::ExplodeInRange(p, range);
            PoliceCar::ExplodeInRange(p, range);
        }
        if (i == kVictoryJumpStep) {
            if (hero) {
                hero->JumpEnding();
            }
            // He runs on out of the frozen view.
            if (TheCamera* camera = TheCamera::Get()) {
                // The flag also makes TheCamera ignore Shake and Impact, so the remaining blasts
                // cannot jolt the closing view.
                camera->stopped = true;
            }
        }
        if (i == kVictoryReportStep) {
            Police::ExplodeInRange(h, 999.0f);
            PoliceCar::ExplodeInRange(h, 999.0f);
            if (Helico* helico = Helico::Get()) {
                helico->Kill();
            }
            // The pay, line by line, as the end panel shows it.
            const LevelData* level = TheLevel::GetLevel();
            // The order matters here. The loot is noted before the rewards are added to the same
            // counter, or it would include them, and the sums must be complete before ShowEndGame,
            // which pays them into the profile.
            outcome.loot_cash = cash_collected;
            outcome.reward_cash = level ? level->cash_reward : 0;
            outcome.bonus_cash = GetZorbelCashBonus();
            outcome.reward_star = level ? level->star_reward : 0;
            outcome.bonus_star = GetZorbelStarBonus();
            outcome.record_star = GetRecordStarBonus();
            cash_collected = Add(Add(cash_collected, outcome.reward_cash), outcome.bonus_cash);
            star_collected = Add(Add(Add(star_collected, outcome.reward_star), outcome.bonus_star),
                                 outcome.record_star);
            ShowEndGame(true);
        }
    }
}

void TheGame::ShowEndGame(bool win) {
    // Kept in a member because AfterEndGame runs a second later and needs it to open the right
    // panel.
    won_game = win;
    if (win) {
        PayRun();
    }
    const std::string id = GetLevelTag();
    Analytics::RegisterGameEnd(id, win ? 1 : 0);
    Analytics::RegisterEvent((win ? "level_completed_" : "level_failed_") + id);
    Invoke("AfterEndGame", 1.0f, [this] { AfterEndGame(); });
}

void TheGame::PlayEndSting(bool win) {
    TheAudio* audio = TheAudio::Get();
    const GameData* data = GameData::Get();
    if (!audio || !data) {
        return;
    }
    audio->StopMusic();
    audio->PlaySound(kEndChannel, win ? data->audio_win : data->audio_lose, kEndVolume, true);
}

void TheGame::AfterEndGame() {
    if (EndGamePanel* panel = EndGamePanel::Get()) {
        panel->ShowPanel(won_game);
    }
}

// Can be called again after a win and then pays only the difference since the last call: with 500
// paid and the counter now at 800, it adds 300. Levels outside the campaign pay nothing.
void TheGame::PayRun() {
    PlayerData* profile = PlayerData::Get();
    const LevelData* level = TheLevel::GetLevel();
    if (!profile || !IsCampaignLevel(level)) {
        return;
    }
    const int32_t cash = cash_collected - paid_cash_;
    const int32_t star = star_collected - paid_star_;
    if (paid_ && cash == 0 && star == 0) {
        return;
    }
    // The map after this run celebrates any level the pay brings.
    LevelUpPanel::NoteLevelBefore(profile->player_level);
    profile->AddCash(cash);
    profile->AddStars(star);
    // The difference is negative if the counters fell after an earlier payment, so the balances
    // are held at zero or above.
    profile->cash = std::max(0, profile->cash);
    profile->star = std::max(0, profile->star);
    paid_cash_ = cash_collected;
    paid_star_ = star_collected;
    // The score, the level count and the location progress belong to the run, not to the money, so
    // a later call that only tops up the pay must not touch them. Progress is stored as index plus
    // one: winning index 2 stores 3, and GetRecordStarBonus reads a progress above the index as
    // already won.
    if (!paid_) {
        paid_ = true;
        profile->SetLevelScore(level->level_id, zorbel_collected);
        profile->level = Add(profile->level, 1);
        if (const LocationData* location = TheLevel::GetLocation()) {
            profile->SetLocationProgress(location->location_id,
                                         location->GetLevelIndex(level->level_id) + 1);
        }
    }
    profile->CheckLevelUp();
    profile->Save();
}

void TheGame::GoToNextLevel() {
    // The panels may call this twice before the next scene arrives; the run is
    // paid once.
    if (travelled_) {
        return;
    }
    travelled_ = true;
    PayRun();
    if (BlackPanel* curtain = BlackPanel::Get()) {
        curtain->Show(false);
    }
    TheLevel::GoToNextLevel();
}

// Membership is judged by pointer, so the level must be the very object the intro list or a
// location refers to; a copy with the same id would not count.
bool TheGame::IsCampaignLevel(const LevelData* level) {
    if (!level) {
        return false;
    }
    if (const GlobalData* global = GlobalData::Get()) {
        if (std::ranges::find(global->intro_levels, level) != global->intro_levels.end()) {
            return true;
        }
    }
    return std::ranges::any_of(LocationData::GetAll(), [level](const LocationData* location) {
        return std::ranges::find(location->levels, level) != location->levels.end();
    });
}

void TheGame::SetState(GameState s) {
    // Once EndGame has set Ended, later changes are ignored, so a late caller cannot bring a
    // finished run back to life.
    if (!ended) {
        state = s;
    }
}

std::string TheGame::GetLevelTag() const {
    const LevelData* level = TheLevel::GetLevel();
    return level ? level->level_id : std::string();
}

} // namespace game
