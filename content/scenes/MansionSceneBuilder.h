#pragma once

#include "engine/math/MathUtil.h"

namespace engine {
class World;
}

namespace content {

// "Mansion": the player's living room, furnished with what he has bought, with
// the shop a button away and a way back to the map.
class MansionSceneBuilder {
public:
    static constexpr const char* kName = "Mansion";
    static constexpr engine::Vec3 kCameraAt{0.0f, 7.5f, 11.0f};
    static constexpr engine::Vec3 kCameraLooksAt{0.0f, 0.8f, -1.0f};
    // The room's walls, floor and fixtures, among the design's models.
    static constexpr const char* kRoomModel = "mansion_room";

    static void Register(engine::World& world);
    static void Build(engine::World& world);
};

} // namespace content
