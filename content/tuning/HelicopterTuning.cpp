/*
 * Reads a helicopter's tuning file through a table of named fields, then checks the distance it
 * keeps.
 */
#include "content/tuning/HelicopterTuning.h"

#include "content/tuning/TuningChecks.h"
#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<HelicopterTuning>& HelicopterTuning::Fields() {
    using C = HelicopterTuning;
    static const auto table =
        game::FieldTable<C>()
            .Add("follow_dist", &C::follow_dist, "how far behind the hero it flies, units")
            .Add("rotor_volume", &C::rotor_volume, "loudness of its rotor, 0 to 1")
            .Add("missile", &C::missile, "what its gunner fires, as a missile flies",
                 {.names = game::NameKind::Template});
    return table;
}

void HelicopterTuning::Parse(game::AssetParser& in, HelicopterTuning& out) {
    Fields().Parse(in, out);
    // The distance is measured backwards from the hero, so zero would put the helicopter right
    // over him and a negative one ahead of him.
    TuningChecks::Positive(in, "follow_dist", out.follow_dist);
}

} // namespace content
