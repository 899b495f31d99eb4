#pragma once

#include <string>
#include <vector>

namespace game {

class AbilityData;
class AssetParser;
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

    static std::vector<const ShopData*> items; // the catalogue; empty until loaded

    static void Load(const std::string& path);
    static const ShopData* Get(const std::string& id);
    static std::vector<const ShopData*>& GetAll() { return items; }

    // Every authored field: name, type, default, whether required, what it names.
    static const FieldTable<ShopData>& Fields();
    static void Parse(AssetParser& in, ShopData& out);
};

} // namespace game
