#include "content/tuning/BodyguardTuning.h"

#include "content/tuning/TuningChecks.h"
#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<BodyguardTuning>& BodyguardTuning::Fields() {
    using C = BodyguardTuning;
    static const auto table =
        game::FieldTable<C>()
            .Add("move_speed", &C::move_speed, "running speed, units a second; doubled to catch up")
            .Add("guards", &C::guards, "how many in the group");
    return table;
}

void BodyguardTuning::Parse(game::AssetParser& in, BodyguardTuning& out) {
    Fields().Parse(in, out);
    TuningChecks::AtLeastOne(in, "guards", out.guards, "the bubble would let nobody loose");
}

} // namespace content
