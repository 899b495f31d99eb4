/*
 * Ties each of the hero's settings to a file key, a range and a help text, and reads his file
 * through that one table. The defaults come from PlayerCharacter's own constants, so the ranges
 * here have to go on admitting those.
 */
#include "content/tuning/HeroTuning.h"

#include "game/data/FieldTable.h"

namespace content {

const game::FieldTable<HeroTuning>& HeroTuning::Fields() {
    using H = HeroTuning;
    // `move_radius` is a half-width: its upper limit of 9 gives a corridor 18 units wide. `life`
    // counts whole tackles, so 1 is the least that lets him run at all.
    static const auto table =
        game::FieldTable<H>()
            .Add("move_speed", &H::move_speed, "forward run, units a second",
                 {.min = 0.5, .max = 60.0, .units = "units a second"})
            .Add("move_radius", &H::move_radius, "half-width of the corridor he keeps to",
                 {.min = 0.5, .max = 9.0, .units = "units"})
            .Add("side_speed", &H::side_speed, "how quickly he moves sideways",
                 {.min = 0.1, .max = 50.0})
            .Add("rotate_speed", &H::rotate_speed, "how quickly he turns",
                 {.min = 0.1, .max = 100.0})
            .Add("life", &H::life, "tackles that bring him down",
                 {.min = 1, .max = 100, .units = "tackles"})
            .Add("anim_speed", &H::anim_speed, "playback speed of his animations",
                 {.min = 0.05, .max = 10.0, .units = "times"});
    return table;
}

void HeroTuning::Parse(game::AssetParser& in, HeroTuning& out) {
    // The table's ranges refuse a speed of 0 and a life of 0 (the first
    // tackle would end every run).
    Fields().Parse(in, out);
}

} // namespace content
