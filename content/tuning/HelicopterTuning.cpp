/*
 * Lists the helicopter's fields with their ranges and help text, and parses a file by that list
 * alone.
 */
#include "content/tuning/HelicopterTuning.h"

#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<HelicopterTuning>& HelicopterTuning::Fields() {
    using C = HelicopterTuning;
    // `missile` is marked as a template's name, not free text; a file that leaves it out starts
    // from the default in the header.
    static const auto table =
        game::FieldTable<C>()
            .Add("follow_dist", &C::follow_dist, "how far behind the hero it flies, units",
                 {.min = 0.01, .max = 200.0, .units = "units"})
            .Add("rotor_volume", &C::rotor_volume, "loudness of its rotor, 0 to 1",
                 {.min = 0.0, .max = 1.0})
            .Add("missile", &C::missile, "what its gunner fires, as a missile flies",
                 {.names = game::NameKind::Template});
    return table;
}

void HelicopterTuning::Parse(game::AssetParser& in, HelicopterTuning& out) {
    Fields().Parse(in, out);
}

} // namespace content
