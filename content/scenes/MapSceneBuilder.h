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
    // Where the catalogue's locations go, in catalogue order, rows of two
    // winding away from the camera; a longer catalogue goes on further back.
    static constexpr engine::Vec3 kLocationSpots[] = {
        {-4.3f, 0.0f, 4.5f},  {4.3f, 0.0f, -4.5f},   {-4.3f, 0.0f, -13.5f}, {4.3f, 0.0f, -13.5f},
        {0.0f, 0.0f, -22.5f}, {-6.5f, 0.0f, -22.5f}, {6.5f, 0.0f, -22.5f}};
    static constexpr float kRowStep = 9.0f;
    static constexpr engine::Vec3 kShopSpot{4.3f, 0.0f, 4.5f};
    static constexpr engine::Vec3 kMansionSpot{-4.3f, 0.0f, -4.5f};
    static constexpr float kRiverZ = -9.0f;
    // The shop opens with the first level after the introduction; the
    // mansion keeps the default of its kind.
    static constexpr int32_t kShopLevel = 2;
    static constexpr int32_t kMansionLevel = 3;

    static void Register(engine::World& world);
    static void Build(engine::World& world);
};

} // namespace content
