/*
 * Reads a police car's tuning file through a table of named fields, then checks the three measures
 * of its body.
 */
#include "content/tuning/PoliceCarTuning.h"

#include "content/tuning/TuningChecks.h"
#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<PoliceCarTuning>& PoliceCarTuning::Fields() {
    using C = PoliceCarTuning;
    static const auto table =
        game::FieldTable<C>()
            .Add("move_speed", &C::move_speed, "speed along the course, units a second")
            .Add("width", &C::width, "width of the body")
            .Add("height", &C::height, "height of the body below the cabin")
            .Add("length", &C::length, "length of the body")
            .Add("drops", &C::drops,
                 "an officer on foot it lets out as it comes up to the hero (as its rider "
                 "jumps); none when empty",
                 {.names = game::NameKind::Template});
    return table;
}

void PoliceCarTuning::Parse(game::AssetParser& in, PoliceCarTuning& out) {
    Fields().Parse(in, out);
    // The three are the sides of a solid body: at zero it would be flat. Each is checked on its
    // own, so a file with two bad sides gets both reported.
    TuningChecks::Positive(in, "width", out.width);
    TuningChecks::Positive(in, "height", out.height);
    TuningChecks::Positive(in, "length", out.length);
}

} // namespace content
