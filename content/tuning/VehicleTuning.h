#pragma once

#include "game/core/PlayerCharacter.h"

#include <cstdint>
#include <string>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
class ModelData;
} // namespace game

namespace content {

// A ride the robber can start a run on, in "Vehicles/<template>.json": its
// body, where he sits on it, and how it changes his run.
class VehicleTuning {
public:
    static constexpr const char* kFolder = "Vehicles";

    const game::ModelData* model = nullptr; // the body under him
    float seat_height = 0.0f;               // lifts (or, below 0, sinks) him into it
    float move_speed = game::PlayerCharacter::kMoveSpeed;
    float move_radius = game::PlayerCharacter::kMoveRadius;
    float side_speed = game::PlayerCharacter::kSideSpeed;
    int32_t life = game::PlayerCharacter::kLife;
    float cam_offset_bonus_z = 0.0f;
    float cam_offset_bonus_y = 0.0f;

    static const game::FieldTable<VehicleTuning>& Fields();
    static void Parse(game::AssetParser& in, VehicleTuning& out);
};

} // namespace content
