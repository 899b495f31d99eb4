/*
 * Ties each JSON key of a ride's file to a member, a description and its limits in one table, and
 * reads a file by handing it to that table. A new field therefore needs a member and a row here,
 * and no parsing code.
 */
#include "content/tuning/VehicleTuning.h"

#include "game/data/FieldTable.h"
#include "game/data/ModelData.h"

namespace content {

const game::FieldTable<VehicleTuning>& VehicleTuning::Fields() {
    using V = VehicleTuning;
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid. Only `model` is marked required; the numbers have defaults in the class.
    static const auto table =
        game::FieldTable<V>()
            .Add("model", &V::model, "its body, from the design's models", {.required = true})
            .Add("seat_height", &V::seat_height, "how far above its origin the robber sits",
                 {.min = -5.0, .max = 5.0, .units = "units"})
            .Add("move_speed", &V::move_speed, "forward run",
                 {.min = 0.5, .max = 60.0, .units = "units a second"})
            .Add("move_radius", &V::move_radius, "half-width of the corridor it keeps to",
                 {.min = 0.5, .max = 9.0, .units = "units"})
            .Add("side_speed", &V::side_speed, "how quickly it moves sideways",
                 {.min = 0.1, .max = 50.0})
            .Add("life", &V::life, "tackles that bring it down", {.min = 1, .max = 100})
            .Add("cam_offset_bonus_z", &V::cam_offset_bonus_z,
                 "how much further back the run camera sits",
                 {.min = -10.0, .max = 30.0, .units = "units"})
            .Add("cam_offset_bonus_y", &V::cam_offset_bonus_y,
                 "how much higher the run camera sits",
                 {.min = -10.0, .max = 30.0, .units = "units"});
    return table;
}

void VehicleTuning::Parse(game::AssetParser& in, VehicleTuning& out) {
    Fields().Parse(in, out);
}

} // namespace content
