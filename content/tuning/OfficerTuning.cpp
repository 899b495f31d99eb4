/*
 * Reads one kind of officer from his file in two passes. The field table fills the values and
 * carries the ranges, then Parse looks at what a table of single fields does not cover: the two
 * colours as a whole and the list of cries.
 */
#include "content/tuning/OfficerTuning.h"

#include "content/tuning/TuningChecks.h"
#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<OfficerTuning>& OfficerTuning::Fields() {
    using O = OfficerTuning;
    // For `uniform`, `vest` and `cries` the range is that of each number in the list, not of its
    // length.
    static const auto table =
        game::FieldTable<O>()
            .Add("move_speed", &O::move_speed, "how hard he chases: his step grows with the gap",
                 {.min = 0.1, .max = 60.0})
            .Add("move_speed_lure", &O::move_speed_lure, "how hard he goes for a donut",
                 {.min = 0.1, .max = 60.0})
            .Add("follow_distance", &O::follow_distance,
                 "how far behind the hero he stops closing in",
                 {.min = 0.0, .max = 100.0, .units = "units"})
            .Add("anim_speed", &O::anim_speed, "playback speed of his run",
                 {.min = 0.05, .max = 10.0, .units = "times"})
            .Add("girth", &O::girth, "how broad he is; 1 is an ordinary officer",
                 {.min = 0.2, .max = 5.0, .units = "times"})
            .Add("uniform", &O::uniform, "colour of his uniform: red, green, blue from 0 to 255",
                 {.min = 0, .max = 255})
            .Add("vest", &O::vest, "colour of his vest", {.min = 0, .max = 255})
            .Add("cries", &O::cries, "which officer cries (0 to 3) he gives when knocked down",
                 {.min = 0, .max = 3})
            .Add("river", &O::river, "keeps to the river's banks");
    return table;
}

void OfficerTuning::Parse(game::AssetParser& in, OfficerTuning& out) {
    Fields().Parse(in, out);
    TuningChecks::Colour(in, "uniform", out.uniform);
    TuningChecks::Colour(in, "vest", out.vest);
    // An empty list has no entry out of range, so it needs a test of its own.
    if (out.cries.empty()) {
        in.Problem("cries", "is empty; an officer gives at least one cry");
    }
    for (size_t i = 0; i < out.cries.size(); ++i) {
        if (out.cries[i] < 0 || out.cries[i] > 3) {
            // Names the entry by its index from 0: for cries of 0 and 5 the problem is put at
            // `cries[1]`. The loop goes on, so each bad entry gets its own report.
            in.Problem("cries[" + std::to_string(i) + "]", "is not a cry: they are 0 to 3");
        }
    }
}

} // namespace content
