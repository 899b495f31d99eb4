/*
 * Keeps the catalogue of shop items and works out listing order, the next purchase's price and the
 * outfit a player wears. Load fills the static list that Get scans, while WornOutfit asks the
 * asset store directly and so doesn't depend on Load having run. Parse reads one item through the
 * table that Fields builds, then checks the rules that a single field's range can't express.
 */
#include "game/data/ShopData.h"

#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"
#include "game/data/PlayerData.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

namespace game {

std::vector<const ShopData*> ShopData::items;

void ShopData::Load(const std::string& path) {
    items = AssetStore::Folder<ShopData>(path);
}

// A linear scan: the first item wins if two share an id, and null comes back for an unknown id or
// before Load.
const ShopData* ShopData::Get(const std::string& id) {
    for (const ShopData* s : items) {
        if (s->item_id == id) {
            return s;
        }
    }
    return nullptr;
}

// The parameter hides the static list of the same name and is a copy, so sorting it leaves the
// catalogue's own order alone. Items equal on all three keys keep the order they came in.
std::vector<const ShopData*> ShopData::InShopOrder(std::vector<const ShopData*> items) {
    std::stable_sort(items.begin(), items.end(), [](const ShopData* a, const ShopData* b) {
        return std::tuple(a->order, a->level_required, a->cost) <
               std::tuple(b->order, b->level_required, b->cost);
    });
    return items;
}

// A null player pays the base cost. With cost 1000, cost_step 250 and three purchases made, the
// next one costs 1750.
int32_t ShopData::PriceFor(const PlayerData* player) const {
    const int64_t bought = player ? std::max(0, player->GetPurchaseLevel(item_id)) : 0;
    // Summed in 64 bits so the clamp sees the true value: cost 100000000 plus 2100 purchases at a
    // step of 1000000 is 2200000000, which comes back as 2147483647.
    const int64_t price = static_cast<int64_t>(cost) + bought * static_cast<int64_t>(cost_step);
    // A long-lived profile must never see its price wrap round to a bargain.
    return static_cast<int32_t>(std::clamp<int64_t>(price, 0, std::numeric_limits<int32_t>::max()));
}

const ShopData* ShopData::WornOutfit(const PlayerData* player) {
    const ShopData* worn = nullptr;
    if (!player) {
        return nullptr;
    }
    // From the store, not the catalogue: a run's scene builds the robber
    // before the catalogues are registered.
    for (const ShopData* s : AssetStore::Folder<ShopData>(kFolder)) {
        // The dearest wins; on equal prices the later one.
        if (s->IsOutfit() && player->HasPurchase(s->item_id) && (!worn || s->cost >= worn->cost)) {
            worn = s;
        }
    }
    return worn;
}

const FieldTable<ShopData>& ShopData::Fields() {
    using S = ShopData;
    // Built on the first call and kept from then on, so the reference handed out stays valid.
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
            .Add("picture", &S::picture,
                 "its icon drawn from strokes (box, disc, ring, line, triangle) on a tile; "
                 "without it `icon` names a picture the game paints")
            .Add("order", &S::order,
                 "where the shop lists it: lower first; equal ones by the player level that "
                 "opens them, then by price",
                 {.min = -1000, .max = 1000})
            .Add("renown", &S::renown, "stars each purchase pays",
                 {.min = 0, .max = 1000, .units = "stars"})
            .Add("cost_step", &S::cost_step, "added to the price for each purchase already made",
                 {.min = 0.0, .max = 1000000.0, .units = "cash"})
            .Add("outfit", &S::outfit,
                 "the robber's shirt, stripe and trouser colours (nine 0-255 values) when "
                 "this is the dearest outfit owned; empty for none",
                 {.min = 0.0, .max = 255.0});
    return table;
}

void ShopData::Parse(AssetParser& in, ShopData& out) {
    Fields().Parse(in, out);
    if (!out.picture.empty() && out.icon.empty()) {
        in.Problem("picture", "needs an icon: the name its picture is shown by");
    }
    // Empty passes as "no outfit". Six values, say, are reported here, and IsOutfit is false for
    // them too, so WornOutfit passes such an item over.
    if (!out.outfit.empty() && out.outfit.size() != kOutfitChannels) {
        in.Problem("outfit", "has " + std::to_string(out.outfit.size()) +
                                 " values; an outfit is three colours of three 0-255 values");
    }
}

} // namespace game
