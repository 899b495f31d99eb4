#pragma once

#include "engine/core/DateTime.h"
#include "game/data/AbilityType.h"
#include "game/data/DataMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

using ScoreMap = DataMap<std::string, int32_t>;
using AbilityMap = DataMap<AbilityType, int32_t>;

// The player's progress: money, stars, levels, abilities, purchases and the two
// settings. One live profile per process sits in the static slot; the scenes
// change it in place and Save writes it back through the save store.
//
// The members are the save file's members, in the file's order. A map or the
// version may be absent in a file written by an older release (or damaged);
// they read back empty here until Load repairs them, so that a profile can be
// dumped exactly as stored.
class PlayerData {
public:
    static constexpr const char* VERSION = "0.12";

    std::optional<std::string> version;
    engine::DateTime last_save;
    int32_t level = 0;        // levels played through; indexes the introductory levels
    int32_t player_level = 0; // 1 and up; stars raise it, only NewGame lowers it
    int32_t cash = 0;
    int32_t star = 0; // never spent
    bool reached_map = false;
    bool reached_mansion = false;
    bool audio_on = false;
    bool vibration_on = false;
    engine::DateTime last_reward;
    std::optional<ScoreMap> levels_score;       // best Zorbel count per level id
    std::optional<ScoreMap> locations_progress; // furthest level index + 1 per location id
    std::optional<AbilityMap> abilities;        // owned abilities and their levels
    std::optional<ScoreMap> shop_purchases;     // purchase count per item id

    // A new player: level 1, sound and vibration on, stamped now.
    PlayerData();

    // A profile with every member at its zero value, as a reader starts one
    // before filling in what the file holds.
    struct Blank {};
    explicit PlayerData(Blank) {}

    static std::shared_ptr<PlayerData> player_data; // the live profile; empty until Load

    // Lifecycle.
    static PlayerData* Get() { return player_data.get(); }
    static void Load();
    void NewGame();
    void FixData();
    bool IsVersionOk() const;
    void Save();

    // Counters saturate at the 32-bit limits: a hoard of cash stays a hoard
    // instead of wrapping into debt.
    void AddCash(int32_t amount);
    void AddStars(int32_t amount);

    // Abilities.
    void AddAbility(AbilityType type);
    void RemoveAbility(AbilityType type);
    int32_t GetAbilityLevel(AbilityType type) const;
    bool HasAbility(AbilityType type) const;
    int32_t CountSelectorAbilities() const;
    AbilityMap& GetAbilities();

    // Shop purchases.
    void AddPurchase(const std::string& puchase);
    bool HasPurchase(const std::string& puchase) const;
    int32_t GetPurchaseLevel(const std::string& puchase) const;
    ScoreMap& GetShopPurchases();

    // Progress.
    void SetLocationProgress(const std::string& location, int32_t level);
    int32_t GetLocationProgress(const std::string& location) const;
    void SetLevelScore(const std::string& level, int32_t score);
    int32_t GetLevelScore(const std::string& level) const;
    void CheckLevelUp();

    // Calls visit(name, member of each profile given) for every member, in
    // the save file's order, under its name in a dump: the one list that the
    // comparison, the dump and the dump's reader walk, so a member added here
    // reaches all three. The binary reader and writer keep their own, byte
    // for byte.
    template <typename Visit, typename... Profiles>
    static void Members(Visit&& visit, Profiles&... p) {
        visit("version", p.version...);
        visit("last_save", p.last_save...);
        visit("level", p.level...);
        visit("player_level", p.player_level...);
        visit("cash", p.cash...);
        visit("star", p.star...);
        visit("reached_map", p.reached_map...);
        visit("reached_mansion", p.reached_mansion...);
        visit("audio_on", p.audio_on...);
        visit("vibration_on", p.vibration_on...);
        visit("last_reward", p.last_reward...);
        visit("levels_score", p.levels_score...);
        visit("locations_progress", p.locations_progress...);
        visit("abilities", p.abilities...);
        visit("shop_purchases", p.shop_purchases...);
    }

    friend bool operator==(const PlayerData& a, const PlayerData& b);
};

// Member-wise equality, maps compared entry by entry in enumeration order.
bool operator==(const PlayerData& a, const PlayerData& b);

} // namespace game
