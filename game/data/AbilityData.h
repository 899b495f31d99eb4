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

    static std::vector<const AbilityData*> abilities; // the catalogue; empty until loaded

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
