/*
 * Holds the player's profile and the rules for changing it. Load puts one shared profile in
 * player_data, from the save system or newly made, and Save writes that shared profile back.
 * Abilities, purchases, location progress and level scores are optional maps: the changing methods
 * go through helpers that create a missing map, while the const getters read a missing one as 0.
 * Counts, cash and stars saturate instead of overflowing.
 */
#include "game/data/PlayerData.h"

#include <type_traits>

#include "engine/services/Clock.h"
#include "engine/services/Services.h"
#include "game/data/AbilityData.h"
#include "game/data/GlobalData.h"
#include "game/data/SaveSystem.h"

#include <algorithm>
#include <limits>

namespace game {

std::shared_ptr<PlayerData> PlayerData::player_data;

namespace {

// The sum is formed in 64 bits, where two int32_t values cannot overflow, then clamped: 2147483647
// + 1 stays 2147483647.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A map that a damaged file left out is repaired on first use rather than
// dereferenced: the game never crashes over a missing map.
template <typename Map> Map& Ensure(std::optional<Map>& map) {
    if (!map) {
        map.emplace();
    }
    return *map;
}

// Leaves a missing map missing, which lets const getters use it; a missing key also reads as 0.
template <typename Map, typename Key>
int32_t ValueOr0(const std::optional<Map>& map, const Key& k) {
    if (!map) {
        return 0;
    }
    const int32_t* v = map->Find(k);
    return v ? *v : 0;
}

// A key's first increment stores 1.
template <typename Map, typename Key> void Increment(std::optional<Map>& map, const Key& k) {
    Map& m = Ensure(map);
    const int32_t* v = m.Find(k);
    m.Set(k, v ? SaturatingAdd(*v, 1) : 1);
}

// A lower value never replaces a higher one: 3 after 5 leaves 5. The first value is stored as it
// is, even below zero.
template <typename Map, typename Key>
void KeepLarger(std::optional<Map>& map, const Key& k, int32_t value) {
    Map& m = Ensure(map);
    const int32_t* v = m.Find(k);
    m.Set(k, v ? std::max(*v, value) : value);
}

// A missing map and an empty one count as different. Entries are compared pairwise in iteration
// order.
template <typename Map> bool SameMap(const std::optional<Map>& a, const std::optional<Map>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    if (!a) {
        return true;
    }
    // Equal sizes keep `ib` from running past the end of `b` in the loop below.
    if (a->size() != b->size()) {
        return false;
    }
    auto ib = b->begin();
    for (const auto& e : *a) {
        if (e.key != ib->key || e.value != ib->value) {
            return false;
        }
        ++ib;
    }
    return true;
}

} // namespace

PlayerData::PlayerData() {
    player_level = 1;
    audio_on = true;
    vibration_on = true;
    abilities.emplace();
    shop_purchases.emplace();
    locations_progress.emplace();
    levels_score.emplace();
    version = VERSION;
    last_save = engine::Services::Clock().Now();
    NewGame();
}

// The save system is asked only while the slot is empty, so a later call keeps the profile in
// memory. FixData runs each time, and also covers a loaded profile with maps left out.
void PlayerData::Load() {
    if (!player_data) {
        player_data = SaveSystem::Load(SaveSystem::GetLastSave());
    }
    if (!player_data) {
        player_data = std::make_shared<PlayerData>();
    }
    player_data->FixData();
}

// Resets progress and the sound and vibration settings, but leaves version and last_save alone.
void PlayerData::NewGame() {
    level = 0;
    player_level = 1;
    cash = 0;
    star = 0;
    Ensure(abilities).Clear();
    Ensure(locations_progress).Clear();
    Ensure(levels_score).Clear();
    Ensure(shop_purchases).Clear();
    last_reward = engine::Services::Clock().Now();
    audio_on = true;
    vibration_on = true;
}

void PlayerData::FixData() {
    Ensure(abilities);
    Ensure(shop_purchases);
    Ensure(locations_progress);
    Ensure(levels_score);
}

bool PlayerData::IsVersionOk() const {
    return version && *version == VERSION;
}

// The time and version are stamped before writing so that the stored profile carries them. What
// gets written is the shared player_data, so call this on that object.
void PlayerData::Save() {
    last_save = engine::Services::Clock().Now();
    version = VERSION;
    // Storing an empty slot would replace the stored profile with nothing;
    // before the first Load there is nothing of this process's to keep.
    if (player_data) {
        SaveSystem::Save("player", player_data);
    }
}

void PlayerData::AddCash(int32_t amount) {
    cash = SaturatingAdd(cash, amount);
}

void PlayerData::AddStars(int32_t amount) {
    star = SaturatingAdd(star, amount);
}

// Loot abilities pay out at once, on each call, and are counted in the map like the others.
void PlayerData::AddAbility(AbilityType type) {
    if (type == AbilityType::StarLoot) {
        AddStars(2);
    }
    if (type == AbilityType::CashLoot) {
        AddCash(1000);
    }
    Increment(abilities, type);
}

// Stars or cash paid by AddAbility are not taken back.
void PlayerData::RemoveAbility(AbilityType type) {
    if (abilities) {
        abilities->Remove(type);
    }
}

int32_t PlayerData::GetAbilityLevel(AbilityType type) const {
    return ValueOr0(abilities, type);
}

bool PlayerData::HasAbility(AbilityType type) const {
    return GetAbilityLevel(type) > 0;
}

// Counts abilities, not levels: one held at level 3 adds 1. Entries below level 1 or without
// ability data are passed over.
int32_t PlayerData::CountSelectorAbilities() const {
    if (!abilities) {
        return 0;
    }
    int32_t count = 0;
    for (const auto& e : *abilities) {
        if (e.value < 1) {
            continue;
        }
        const AbilityData* data = AbilityData::Get(e.key);
        if (data && data->selector_ability) {
            ++count;
        }
    }
    return count;
}

AbilityMap& PlayerData::GetAbilities() {
    return Ensure(abilities);
}

void PlayerData::AddPurchase(const std::string& puchase) {
    Increment(shop_purchases, puchase);
}

bool PlayerData::HasPurchase(const std::string& puchase) const {
    return GetPurchaseLevel(puchase) > 0;
}

int32_t PlayerData::GetPurchaseLevel(const std::string& puchase) const {
    return ValueOr0(shop_purchases, puchase);
}

ScoreMap& PlayerData::GetShopPurchases() {
    return Ensure(shop_purchases);
}

void PlayerData::SetLocationProgress(const std::string& location, int32_t level_reached) {
    KeepLarger(locations_progress, location, level_reached);
}

int32_t PlayerData::GetLocationProgress(const std::string& location) const {
    return ValueOr0(locations_progress, location);
}

void PlayerData::SetLevelScore(const std::string& level_id, int32_t score) {
    KeepLarger(levels_score, level_id, score);
}

int32_t PlayerData::GetLevelScore(const std::string& level_id) const {
    return ValueOr0(levels_score, level_id);
}

// The larger value is kept, so the level never drops here, even if the star total now meets fewer
// thresholds. Without global data the level stays as it is.
void PlayerData::CheckLevelUp() {
    const GlobalData* global = GlobalData::Get();
    if (!global) {
        return;
    }
    player_level = std::max(player_level, global->GetTargetLevel(star));
}

bool operator==(const PlayerData& a, const PlayerData& b) {
    bool same = true;
    PlayerData::Members(
        [&same](const char*, const auto& x, const auto& y) {
            // The optional maps go through SameMap, the other members through their own ==. Once
            // `same` is false, later comparisons are short-circuited.
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::optional<ScoreMap>> ||
                          std::is_same_v<std::decay_t<decltype(x)>, std::optional<AbilityMap>>) {
                same = same && SameMap(x, y);
            } else {
                same = same && x == y;
            }
        },
        a, b);
    return same;
}

} // namespace game
