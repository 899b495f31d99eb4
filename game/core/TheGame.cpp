#include "game/core/TheGame.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/PlayerData.h"
#include "game/services/Analytics.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"
#include "game/ui/BlackPanel.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// Counters add without wrapping: an absurd bonus must not turn a fortune into debt.
int32_t Add(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

void TheGame::OnCreate() {
    _instance = this;
    PlayerData::Load();
}

void TheGame::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void TheGame::Start() {
    // The victory sequence of the previous run may have left the world slowed.
    world().time().SetTimeScale(1.0f);
    if (BlackPanel* curtain = BlackPanel::Get()) {
        curtain->Show(true);
        curtain->Hide(false);
    }

    const LevelData* level = TheLevel::GetLevel();
    if (!level) {
        return;
    }
    current_runner_spawn_speed = level->run_spawn_speed;
    current_car_spawn_speed = level->car_spawn_speed;

    if (level->special_level) {
        StartGameplay();
    } else {
        GrantProfileAbilities();
    }
    // The level's own abilities come even on special levels, whatever it bans.
    for (const AbilityData* entry : level->level_abilities) {
        if (entry) {
            AddAbility(entry->type, 1);
        }
    }
    if (const TheLevel* context = TheLevel::Get(); context && context->test_ability) {
        AddAbility(context->test_ability->type, 1);
    }

    cash_collected = level->cash_reward;
    star_collected = level->star_reward;

    const GameData* data = GameData::Get();
    if (data && !data->music.empty()) {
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

void TheGame::GrantProfileAbilities() {
    PlayerData* profile = PlayerData::Get();
    const LevelData* level = TheLevel::GetLevel();
    for (const auto& entry : profile->GetAbilities()) {
        if (AbilityData::Get(entry.key) && !level->IsBanned(entry.key)) {
            AddAbility(entry.key, entry.value);
        }
    }
    StartGameplay();
}

void TheGame::StartGameplay() {
    paused = false;
}

void TheGame::AddAbility(AbilityType type, int32_t level) {
    if (HasAbility(type)) {
        return;
    }
    InitAbility(type, level);
    added_abilities.insert(type);
}

void TheGame::InitAbility(AbilityType type, int32_t /*level*/) {
    // What a grant's level means is the shop's and the panels' business; in a
    // run an ability does the same at any level.
    PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero) {
        return;
    }
    const GameData* data = GameData::Get();
    switch (type) {
    case AbilityType::RunFast:
        hero->move_speed += kRunFastBonus;
        break;
    case AbilityType::Dodge:
        hero->life += kDodgeLives;
        break;
    case AbilityType::ScooterVehicle:
        // One vehicle a run: the first granted wins.
        if (data && !HasAbility(AbilityType::CarVehicle)) {
            SwapInVehicle(*hero, data->scooter_perfab);
        }
        break;
    case AbilityType::CarVehicle:
        if (data && !HasAbility(AbilityType::ScooterVehicle)) {
            SwapInVehicle(*hero, data->fancy_car_prefab);
        }
        break;
    default:
        break;
    }
}

void TheGame::SwapInVehicle(PlayerCharacter& hero, const std::string& prefab) {
    // The vehicle carries its own hero, who registers himself as it is created.
    // Should the template be missing, the hero on foot stays in the run.
    const engine::Transform& t = hero.transform();
    if (world().Instantiate(prefab, t.position(), t.rotation())) {
        hero.gameObject().SetActive(false);
    }
}

void TheGame::Update() {
    if (ended || paused) {
        return;
    }
    AdvanceSpawns(world().time().deltaTime());
}

void TheGame::AdvanceSpawns(float dt) {
    const LevelData* level = TheLevel::GetLevel();
    if (!level) {
        return;
    }
    runner_spawn_timer += dt * current_runner_spawn_speed;
    car_spawn_timer += dt * current_car_spawn_speed;
    current_runner_spawn_speed += level->run_spawn_speed_inc * 0.01f * dt;
    current_car_spawn_speed += level->car_spawn_speed_inc * 0.01f * dt;
    loot_cash_spawn_timer += dt * level->loot_cash_spawn_speed;
    loot_zorbel_spawn_timer += dt * level->loot_zorbel_spawn_speed;
    bubble_spawn_timer += dt * level->bubble_spawn_speed;
}

void TheGame::GainLoot(LootType type, int32_t value) {
    if (type == LootType::Cash) {
        cash_collected = Add(cash_collected, value);
    } else if (type == LootType::ZORBEL) {
        zorbel_collected = Add(zorbel_collected, value);
    }
}

void TheGame::AddCash(int32_t value) {
    cash_collected = std::max(0, Add(cash_collected, value));
}

void TheGame::AddStar(int32_t value) {
    star_collected = std::max(0, Add(star_collected, value));
}

int32_t TheGame::GetZorbelCashBonus() const {
    return zorbel_collected < 3 ? zorbel_collected * 250 : 1000;
}

int32_t TheGame::GetZorbelStarBonus() const {
    return zorbel_collected > 2 ? 1 : 0;
}

int32_t TheGame::GetCashTotal() const {
    const PlayerData* profile = PlayerData::Get();
    return Add(profile ? profile->cash : 0, cash_collected);
}

int32_t TheGame::GetStarTotal() const {
    const PlayerData* profile = PlayerData::Get();
    return Add(profile ? profile->star : 0, star_collected);
}

void TheGame::EndGame() {
    ended = true;
    state = GameState::Ended;
}

void TheGame::ShowEndGame(bool win) {
    won_game = win;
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

void TheGame::AfterEndGame() {}

void TheGame::GoToNextLevel() {
    // The panels may call this twice before the next scene arrives; the run is
    // paid once.
    if (paid_) {
        return;
    }
    paid_ = true;
    PlayerData* profile = PlayerData::Get();
    const LevelData* level = TheLevel::GetLevel();
    if (profile && level) {
        profile->AddCash(cash_collected);
        profile->AddStars(star_collected);
        profile->cash = std::max(0, profile->cash);
        profile->star = std::max(0, profile->star);
        profile->SetLevelScore(level->level_id, zorbel_collected);
        profile->level = Add(profile->level, 1);
        if (const LocationData* location = TheLevel::GetLocation()) {
            profile->SetLocationProgress(location->location_id,
                                         location->GetLevelIndex(level->level_id) + 1);
        }
        profile->CheckLevelUp();
        profile->Save();
    }
    if (BlackPanel* curtain = BlackPanel::Get()) {
        curtain->Show(false);
    }
    TheLevel::GoToNextLevel();
}

void TheGame::SetState(GameState s) {
    if (!ended) {
        state = s;
    }
}

std::string TheGame::GetLevelTag() const {
    const LevelData* level = TheLevel::GetLevel();
    return level ? level->level_id : std::string();
}

} // namespace game
