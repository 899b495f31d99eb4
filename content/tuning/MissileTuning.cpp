/*
 * Defines a missile's two fields and reads them from its file through the shared table.
 */
#include "content/tuning/MissileTuning.h"

#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<MissileTuning>& MissileTuning::Fields() {
    using C = MissileTuning;
    // The blast counts strictly within `explode_range`, so a range of 0 could never reach the
    // hero; the minimum of 0.01 rules that out.
    static const auto table = game::FieldTable<C>()
                                  .Add("explode_range", &C::explode_range,
                                       "its blast brings the hero down strictly within this, units",
                                       {.min = 0.01, .max = 100.0, .units = "units"})
                                  .Add("explosion", &C::explosion, "the blast it bursts into",
                                       {.names = game::NameKind::Template});
    return table;
}

void MissileTuning::Parse(game::AssetParser& in, MissileTuning& out) {
    Fields().Parse(in, out);
}

} // namespace content
