#include "game/data/AbilityData.h"

#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"

namespace game {

std::vector<const AbilityData*> AbilityData::abilities;

namespace {
// The file each loaded asset came from, by asset.
std::vector<std::pair<const AbilityData*, std::string>> g_names;
} // namespace

void AbilityData::Load(const std::string& path) {
    abilities = AssetStore::Folder<AbilityData>(path);
    const auto& names = AssetStore::Names<AbilityData>(path);
    g_names.clear();
    for (size_t i = 0; i < abilities.size() && i < names.size(); ++i) {
        g_names.emplace_back(abilities[i], names[i]);
    }
}

const AbilityData* AbilityData::Get(AbilityType type) {
    for (const AbilityData* a : abilities) {
        if (a->type == type) {
            return a;
        }
    }
    return nullptr;
}

std::string AbilityData::AssetName(AbilityType type) {
    const AbilityData* data = Get(type);
    for (const auto& [asset, name] : g_names) {
        if (data && asset == data) {
            return name;
        }
    }
    return AbilityTypeName(type);
}

const FieldTable<AbilityData>& AbilityData::Fields() {
    using A = AbilityData;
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
            .Add("cooldown", &A::cooldown, "seconds before its button works again",
                 {.min = 0.0, .max = 600.0, .units = "seconds"})
            .Add("level_max", &A::level_max, "the panels and the shop stop offering it here",
                 {.min = 1, .max = 1000});
    return table;
}

void AbilityData::Parse(AssetParser& in, AbilityData& out) {
    Fields().Parse(in, out);
}

} // namespace game
