/*
 * Describes a police car's speed, size, passenger and look in one table and reads car files
 * through it.
 */
#include "content/tuning/PoliceCarTuning.h"

#include "game/data/FieldTable.h"
#include "game/data/ModelData.h"

namespace content {

const game::FieldTable<PoliceCarTuning>& PoliceCarTuning::Fields() {
    using C = PoliceCarTuning;
    // The three sizes must be above 0 because they shape the plain boxes used when `model` is
    // null. `drops` and `model` may both be left out, which gives a car of boxes that lets nobody
    // out.
    static const auto table =
        game::FieldTable<C>()
            .Add("move_speed", &C::move_speed, "speed along the course, units a second",
                 {.min = 0.1, .max = 100.0, .units = "units a second"})
            .Add("width", &C::width, "width of the body",
                 {.min = 0.1, .max = 20.0, .units = "units"})
            .Add("height", &C::height, "height of the body below the cabin",
                 {.min = 0.1, .max = 20.0, .units = "units"})
            .Add("length", &C::length, "length of the body",
                 {.min = 0.1, .max = 40.0, .units = "units"})
            .Add("drops", &C::drops,
                 "an officer on foot it lets out as it comes up to the hero (as its rider "
                 "jumps); none when empty",
                 {.names = game::NameKind::Template})
            .Add("model", &C::model,
                 "its body, wheels, windows and light bar, from the design's models; plain "
                 "boxes of its width, height and length when none");
    return table;
}

// Nothing is compared across fields, so a car wider than it is long passes if each size is within
// its own range.
void PoliceCarTuning::Parse(game::AssetParser& in, PoliceCarTuning& out) {
    Fields().Parse(in, out);
}

} // namespace content
