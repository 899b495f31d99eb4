#pragma once

#include "engine/math/MathUtil.h"

#include <cstdint>

namespace engine {
class World;
}

namespace content {

// "Map", the hub between levels: a green countryside seen from above, with a
// place for every location of the catalogue, the shop and the mansion, the
// player's standing along the top, and the dialogs the places open.
class MapSceneBuilder {
public:
    static constexpr const char* kName = "Map";

    static constexpr engine::Vec3 kCameraAt{0.0f, 37.0f, 13.0f};
    static constexpr engine::Vec3 kCameraLooksAt{0.0f, 0.0f, -7.5f};
    static constexpr float kRiverZ = -9.0f;
    // The looks of the shop and the mansion, among the design's models.
    static constexpr const char* kShopModel = "place_shop";
    static constexpr const char* kMansionModel = "place_mansion";
    static constexpr const char* kGenericModel = "place_town"; // a location without a model
    static constexpr const char* kTreeModel = "tree";          // the countryside's trees
    // The shop opens with the first level after the introduction; the
    // mansion keeps the default of its kind.
    static constexpr int32_t kShopLevel = 2;
    static constexpr int32_t kMansionLevel = 3;

    static void Register(engine::World& world);
    static void Build(engine::World& world);
};

} // namespace content
