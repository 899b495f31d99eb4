#pragma once

#include <string>
#include <vector>

namespace game {

class AssetParser;
template <typename T> class FieldTable;
class ModelData;
class ShopData;

// Something the mansion shows once its shop item has been bought often
// enough: which item, which model, and where it stands in the room. One asset
// per furnishing, in "Furnishings"; an item bought several times may show
// several (a pile that grows with each purchase).
class FurnishingData {
public:
    static constexpr const char* kFolder = "Furnishings";

    const ShopData* item = nullptr;
    int32_t bought = 1; // purchases of the item from which it shows
    const ModelData* model = nullptr;
    std::vector<float> position{0.0f, 0.0f, 0.0f}; // x, y, z in the room
    float yaw = 0.0f;                              // turn about the upright, degrees

    static const FieldTable<FurnishingData>& Fields();
    static void Parse(AssetParser& in, FurnishingData& out);
};

} // namespace game
