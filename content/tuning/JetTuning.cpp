/*
 * Holds the table of a jet's fields and parses its file through it, with no checks beyond the
 * table's.
 */
#include "content/tuning/JetTuning.h"

#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<JetTuning>& JetTuning::Fields() {
    using C = JetTuning;
    // A `flight_seconds` of 0 is a valid choice that hands the flight's length over to
    // `move_speed`, so its minimum must stay 0. The two throw fields have no range, which leaves
    // negative values open to a designer.
    static const auto table =
        game::FieldTable<C>()
            .Add("move_speed", &C::move_speed,
                 "least flying speed, units a second (it always outpaces the hero by 2)",
                 {.min = 0.1, .max = 200.0, .units = "units a second"})
            .Add("flight_seconds", &C::flight_seconds,
                 "how long jet mode lasts, whatever the hero's speed; 0: it flies at "
                 "`move_speed` and lasts as long as that takes",
                 {.min = 0.0, .max = 60.0, .units = "seconds"})
            .Add("throw_dir_mult", &C::throw_dir_mult, "factor on the aim's part along the course")
            .Add("throw_dir_offset", &C::throw_dir_offset,
                 "added to the aim's part along the course")
            .Add("bomb", &C::bomb, "what each tap drops, along the aim",
                 {.names = game::NameKind::Template});
    return table;
}

void JetTuning::Parse(game::AssetParser& in, JetTuning& out) {
    Fields().Parse(in, out);
}

} // namespace content
