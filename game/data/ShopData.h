#pragma once

#include "game/data/IconStroke.h"

#include <string>
#include <vector>

namespace game {

class AbilityData;
class AssetParser;
class PlayerData;
template <typename T> class FieldTable;

// Something the shop sells: a furnishing for the mansion, or a level of an
// ability. One asset per item, in "ShopItems".
class ShopData {
public:
    static constexpr const char* kFolder = "ShopItems";

    std::string item_id; // key of the purchase count in the profile
    std::string icon;    // sprite name
    std::string title;
    std::string desc;
    int32_t cost = 1000;
    int32_t level_required = 0;
    int32_t level_max = 1; // without an ability: the count that shows the acquired mark
    const AbilityData* ability = nullptr; // one purchase raises its level; its level_max caps
    int32_t renown = 0;                   // stars per purchase
    int32_t cost_step = 0;                // added to the price for each purchase already made
    int32_t order = 0;                    // where the shop lists it: lower first
    std::vector<IconStroke> picture;      // when given, paints the sprite `icon` names
    // The robber's colours while this is the grandest outfit owned: shirt,
    // stripes and trousers, three 0-255 channels each. Empty: not an outfit.
    std::vector<int32_t> outfit;

    static std::vector<const ShopData*> items; // the catalogue; empty until loaded

    static void Load(const std::string& path);
    // What the next purchase costs this player: the price climbs with each one
    // made, so a pile that keeps growing keeps asking more of a richer player.
    int32_t PriceFor(const PlayerData* player) const;
    bool IsOutfit() const { return outfit.size() == kOutfitChannels; }
    // The outfit the robber wears: the dearest outfit the player owns, or none.
    // The profile keeps only what was bought, so the grandest look is worn.
    static const ShopData* WornOutfit(const PlayerData* player);

    static constexpr size_t kOutfitChannels = 9;
    static const ShopData* Get(const std::string& id);
    // `items` as the shop lists them: by `order`, then by the player level
    // that opens them, then by price, so what is new sits below what came
    // before instead of among the files' names.
    static std::vector<const ShopData*> InShopOrder(std::vector<const ShopData*> items);
    static std::vector<const ShopData*>& GetAll() { return items; }

    // Every authored field: name, type, default, whether required, what it names.
    static const FieldTable<ShopData>& Fields();
    static void Parse(AssetParser& in, ShopData& out);
};

} // namespace game
