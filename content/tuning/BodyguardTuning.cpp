#include "content/tuning/BodyguardTuning.h"

#include "content/tuning/TuningChecks.h"
#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<BodyguardTuning>& BodyguardTuning::Fields() {
    using C = BodyguardTuning;
    static const auto table =
        game::FieldTable<C>()
            .Add("move_speed", &C::move_speed, "running speed, units a second; doubled to catch up")
            .Add("guards", &C::guards, "how many in the group")
            .Add("escort_side", &C::escort_side,
                 "escorting, how far to his own side of the hero he keeps, units")
            .Add("escort_back", &C::escort_back,
                 "escorting, how far behind the hero (toward the chasers) he keeps, units");
    return table;
}

void BodyguardTuning::Parse(game::AssetParser& in, BodyguardTuning& out) {
    Fields().Parse(in, out);
    TuningChecks::AtLeastOne(in, "guards", out.guards, "the bubble would let nobody loose");
    // At no distance to his side he would run inside the hero, and his side
    // would flip back and forth as he crossed the hero's line.
    TuningChecks::Positive(in, "escort_side", out.escort_side);
}

} // namespace content
