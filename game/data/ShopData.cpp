#include "game/data/ShopData.h"

#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"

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

const FieldTable<ShopData>& ShopData::Fields() {
    using S = ShopData;
    static const auto table =
        FieldTable<S>()
            .Add("item_id", &S::item_id, "the item's key in the player's purchases",
                 {.required = true})
            .Add("icon", &S::icon, "its picture in the shop", {.names = NameKind::Sprite})
            .Add("title", &S::title, "its name in the shop", {.required = true})
            .Add("desc", &S::desc, "what the shop says of it")
            .Add("cost", &S::cost, "price in cash", {.min = 0, .max = 100000000, .units = "cash"})
            .Add("level_required", &S::level_required, "the player level at which it is sold",
                 {.min = 0, .max = 1000})
            .Add("level_max", &S::level_max,
                 "without an ability: purchases that show it as acquired", {.min = 1, .max = 1000})
            .Add("ability", &S::ability, "the ability one purchase raises by a level")
            .Add("renown", &S::renown, "stars each purchase pays",
                 {.min = 0, .max = 1000, .units = "stars"});
    return table;
}

void ShopData::Parse(AssetParser& in, ShopData& out) {
    Fields().Parse(in, out);
}

} // namespace game
