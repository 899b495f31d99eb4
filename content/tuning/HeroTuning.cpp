/*
 * Reads the hero's tuning file through a table of named fields, then checks the two values a run
 * cannot do without: forward speed and life.
 */
#include "content/tuning/HeroTuning.h"

#include "content/tuning/TuningChecks.h"
#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<HeroTuning>& HeroTuning::Fields() {
    using H = HeroTuning;
    static const auto table =
        game::FieldTable<H>()
            .Add("move_speed", &H::move_speed, "forward run, units a second")
            .Add("move_radius", &H::move_radius, "half-width of the corridor he keeps to")
            .Add("side_speed", &H::side_speed, "how quickly he moves sideways")
            .Add("rotate_speed", &H::rotate_speed, "how quickly he turns")
            .Add("life", &H::life, "tackles that bring him down")
            .Add("anim_speed", &H::anim_speed, "playback speed of his animations");
    return table;
}

// VehicleTemplates writes its own move_speed, move_radius, side_speed and life after building the
// figure, so changing those four in the hero's file does not change the rides.
void HeroTuning::Parse(game::AssetParser& in, HeroTuning& out) {
    Fields().Parse(in, out);
    TuningChecks::Positive(in, "move_speed", out.move_speed);
    TuningChecks::AtLeastOne(in, "life", out.life, "the first tackle would end every run");
}

} // namespace content
