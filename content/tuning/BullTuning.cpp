/*
 * Describes a bull's three settings in one table, built on the first call and shared by later
 * ones, and reads a file through it.
 */
#include "content/tuning/BullTuning.h"

#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<BullTuning>& BullTuning::Fields() {
    using C = BullTuning;
    static const auto table =
        game::FieldTable<C>()
            .Add("active", &C::active,
                 "comes already charging (a bubble's bull) rather than standing by the road")
            .Add("move_speed", &C::move_speed,
                 "least speed, units a second (it always outpaces the hero by 2)",
                 {.min = 0.01, .max = 100.0, .units = "units a second"})
            .Add("follow_distance", &C::follow_distance, "how far behind the hero its chase begins",
                 {.min = 0.0, .max = 100.0, .units = "units"});
    return table;
}

// The table's ranges are the only checks: a speed must be at least 0.01, while a follow distance
// of 0 is allowed.
void BullTuning::Parse(game::AssetParser& in, BullTuning& out) {
    Fields().Parse(in, out);
}

} // namespace content
