#include "content/tuning/BodyguardTuning.h"

#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<BodyguardTuning>& BodyguardTuning::Fields() {
    using C = BodyguardTuning;
    static const auto table =
        game::FieldTable<C>()
            .Add("move_speed", &C::move_speed, "running speed, units a second; doubled to catch up",
                 {.min = 0.0, .max = 100.0, .units = "units a second"})
            .Add("guards", &C::guards, "how many in the group", {.min = 1, .max = 20})
            .Add("escort_side", &C::escort_side,
                 "escorting, how far to his own side of the hero he keeps, units",
                 {.min = 0.01, .max = 20.0, .units = "units"})
            .Add("escort_back", &C::escort_back,
                 "escorting, how far behind the hero (toward the chasers) he keeps, units",
                 {.min = -20.0, .max = 20.0, .units = "units"});
    return table;
}

void BodyguardTuning::Parse(game::AssetParser& in, BodyguardTuning& out) {
    Fields().Parse(in, out);
    // At no distance to his side he would run inside the hero, and his side
    // would flip back and forth as he crossed the hero's line.
}

} // namespace content
