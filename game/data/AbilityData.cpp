#include "game/data/AbilityData.h"

#include "game/data/AssetStore.h"

namespace game {

std::vector<const AbilityData*> AbilityData::abilities;

void AbilityData::Load(const std::string& path) {
    abilities = AssetStore::Folder<AbilityData>(path);
}

const AbilityData* AbilityData::Get(AbilityType type) {
    for (const AbilityData* a : abilities) {
        if (a->type == type) {
            return a;
        }
    }
    return nullptr;
}

void AbilityData::Parse(AssetParser& in, AbilityData& out) {
    in.Known({"type", "icon", "title", "desc", "activate_ability", "selector_ability", "throw_aim",
              "cooldown", "level_max"});
    out.type = in.Ability("type");
    out.icon = in.Text("icon");
    out.title = in.RequiredText("title");
    out.desc = in.Text("desc");
    out.activate_ability = in.Bool("activate_ability", false);
    out.selector_ability = in.Bool("selector_ability", false);
    out.throw_aim = in.Bool("throw_aim", false);
    out.cooldown = in.Float("cooldown", 5.0f);
    out.level_max = in.Int("level_max", 1);
}

} // namespace game
