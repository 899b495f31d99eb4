/*
 * Lists a furnishing's authored fields in one table and reads an asset through it, then tests two
 * things between or beyond single values: that the position has three numbers and that the item
 * carries no ability. Problems are reported and reading goes on.
 */
#include "game/data/FurnishingData.h"

#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"
#include "game/data/ModelData.h"
#include "game/data/ShopData.h"

namespace game {

const FieldTable<FurnishingData>& FurnishingData::Fields() {
    using F = FurnishingData;
    static const auto table =
        FieldTable<F>()
            .Add("item", &F::item, "the shop item that brings it", {.required = true})
            .Add("bought", &F::bought, "purchases of the item from which it shows",
                 {.min = 1, .max = 1000})
            .Add("model", &F::model, "its look", {.required = true})
            .Add("position", &F::position,
                 "where it stands in the room: x (across), y (up), z (towards the camera)",
                 {.min = -50.0, .max = 50.0, .units = "units"})
            .Add("yaw", &F::yaw, "its turn about the upright",
                 {.min = -360.0, .max = 360.0, .units = "degrees"});
    return table;
}

void FurnishingData::Parse(AssetParser& in, FurnishingData& out) {
    Fields().Parse(in, out);
    // A list of two or four numbers is reported and replaced by the origin, so position holds
    // exactly three entries when Parse returns.
    if (out.position.size() != 3) {
        in.Problem("position", "must be three numbers, x, y and z");
        out.position = {0.0f, 0.0f, 0.0f};
    }
    if (out.item && out.item->ability) {
        in.Problem("item", "is an ability's level, which the mansion does not show");
    }
}

} // namespace game
