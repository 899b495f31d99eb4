#include "game/data/ShopData.h"

#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"

namespace game {

std::vector<const ShopData*> ShopData::items;

void ShopData::Load(const std::string& path) {
    items = AssetStore::Folder<ShopData>(path);
}

const ShopData* ShopData::Get(const std::string& id) {
    for (const ShopData* s : items) {
        if (s->item_id == id) {
            return s;
        }
    }
    return nullptr;
}

void ShopData::Parse(AssetParser& in, ShopData& out) {
    in.Known({"item_id", "icon", "title", "desc", "cost", "level_required", "level_max", "ability",
              "renown"});
    out.item_id = in.RequiredText("item_id");
    out.icon = in.Text("icon");
    out.title = in.RequiredText("title");
    out.desc = in.Text("desc");
    out.cost = in.Int("cost", 1000);
    out.level_required = in.Int("level_required", 0);
    out.level_max = in.Int("level_max", 1);
    out.ability = in.Ref<AbilityData>("ability");
    out.renown = in.Int("renown", 0);
}

} // namespace game
