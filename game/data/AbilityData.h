#pragma once

#include "game/data/AbilityType.h"

#include <string>
#include <vector>

namespace game {

class AssetParser;
template <typename T> class FieldTable;

// What the game shows and needs of one ability: its buttons, its panels, and
// how far the player can level it. One asset per ability, in "Abilities".
class AbilityData {
public:
    static constexpr const char* kFolder = "Abilities";

    AbilityType type = AbilityType::None; // the catalogue's key
    std::string icon;                     // sprite name
    std::string title;
    std::string desc;
    bool activate_ability = false; // the run shows a button for it; else passive
    bool selector_ability = false; // counts toward the pre-run choice of three
    bool throw_aim = false;        // thrown at an aimed point
    float cooldown = 5.0f;         // seconds before the button works again
    int32_t level_max = 1;         // the panels and the shop stop offering it here
    // What each level does in a run, one entry a level from level 1 (empty:
    // the same at every level): seconds between uses, a factor on its reach
    // (blast, flames, lure) or sprint, and uses a run (bat swings, tackles
    // slipped). A level past the list plays as the last entry.
    std::vector<float> level_cooldown;
    std::vector<float> level_power;
    std::vector<int32_t> level_uses;

    static constexpr float kSprintBonus = 2.0f; // Sprint Shoes' extra speed at power 1
    static constexpr int32_t kDodgeTackles = 2; // tackles Slippery lets him slip, unless authored
    static constexpr int32_t kBatSwings = 3;    // the bat's swings a run, unless authored

    static std::vector<const AbilityData*> abilities; // the catalogue; empty until loaded

    float CooldownAt(int32_t level) const;
    float PowerAt(int32_t level) const; // 1 where not authored
    int32_t UsesAt(int32_t level, int32_t fallback) const;
    // What `level` does better than level 1, for the shop's item page:
    // "blast 20 % wider, ready every 3.5 s instead of 4 s"; empty when nothing.
    std::string LevelText(int32_t level) const;
    // Which of the per-level lists mean something for an ability of `type`.
    static bool HasPower(AbilityType type);
    static bool HasUses(AbilityType type);

    static void Load(const std::string& path);
    static const AbilityData* Get(AbilityType type);
    // The file name its asset was read from ("run_fast"); the type's own name
    // for an ability that has no asset.
    static std::string AssetName(AbilityType type);
    static std::vector<const AbilityData*>& GetAll() { return abilities; }

    // Every authored field: name, type, default, whether required, what it names.
    static const FieldTable<AbilityData>& Fields();
    static void Parse(AssetParser& in, AbilityData& out);
};

} // namespace game
