/*
 * Fills the ability catalogue from a folder of assets and looks entries up by type. Get reads what
 * the last Load stored, so it finds nothing before the first one. One field table drives the
 * parsing and also supplies the printed field reference.
 */
#include "game/data/AbilityData.h"

#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"

namespace game {

std::vector<const AbilityData*> AbilityData::abilities;

void AbilityData::Load(const std::string& path) {
    // The whole catalogue is replaced, so nothing of an earlier load stays listed.
    abilities = AssetStore::Folder<AbilityData>(path);
}

// If two assets share a type, the first in the catalogue wins. A type with no asset gives null,
// which callers must test for.
const AbilityData* AbilityData::Get(AbilityType type) {
    for (const AbilityData* a : abilities) {
        if (a->type == type) {
            return a;
        }
    }
    return nullptr;
}

const FieldTable<AbilityData>& AbilityData::Fields() {
    using A = AbilityData;
    // Built on the first call and shared by all later ones.
    static const auto table =
        FieldTable<A>()
            .Add("type", &A::type, "which ability this is; one asset for each", {.required = true})
            .Add("icon", &A::icon, "its picture on buttons and panels", {.names = NameKind::Sprite})
            .Add("title", &A::title, "its name on panels", {.required = true})
            .Add("desc", &A::desc, "what the panels say it does")
            .Add("activate_ability", &A::activate_ability,
                 "the run shows a button for it; else it is passive")
            .Add("selector_ability", &A::selector_ability,
                 "counts toward the choice of three before a run")
            .Add("throw_aim", &A::throw_aim, "thrown at the point the player aims at")
            .Add("cooldown", &A::cooldown, "seconds before its button works again")
            .Add("level_max", &A::level_max, "the panels and the shop stop offering it here");
    return table;
}

void AbilityData::Parse(AssetParser& in, AbilityData& out) {
    Fields().Parse(in, out);
}

} // namespace game
