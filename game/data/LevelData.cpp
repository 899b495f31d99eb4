/*
 * Keeps the catalogue of levels, answers questions about one level and lists the fields a level
 * asset may set. Load fills the shared static vector, and Get searches it, so Load has to run
 * before a lookup can find anything. IsBanned and LootCash work on a single level's own fields and
 * need no catalogue. Parse fills one level from its asset through the table that Fields builds.
 */
#include "game/data/LevelData.h"

#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

// The entries are plain pointers to const levels; nothing here deletes them, and GetAll hands out
// this same vector by reference, so a change made through it is seen by Get.
std::vector<const LevelData*> LevelData::levels;

// Assignment replaces the whole catalogue, so a second call does not append to the first, and
// iterators into the old vector must not be kept across it.
void LevelData::Load(const std::string& path) {
    levels = AssetStore::Folder<LevelData>(path);
}

// A linear search by exact, case-sensitive id. If two levels share an id, the one earlier in the
// catalogue wins; an unknown id, or a catalogue not yet loaded, gives null, which callers must be
// ready for.
const LevelData* LevelData::Get(const std::string& level_id) {
    for (const LevelData* l : levels) {
        if (l->level_id == level_id) {
            return l;
        }
    }
    return nullptr;
}

// Abilities are compared by type and not by pointer, so banning one asset bans every ability of
// the same type. An empty list bans nothing.
bool LevelData::IsBanned(AbilityType type) const {
    for (const AbilityData* a : banned_abilities) {
        // Null entries are passed over, so an unset reference in the list neither bans anything
        // nor gets dereferenced.
        if (a && a->type == type) {
            return true;
        }
    }
    return false;
}

// The product is taken in double and rounded to the nearest whole, halves away from zero: a base
// of 150 at 1.5 pays 225, and a base of 5 at 0.5 gives 2.5 and pays 3.
int32_t LevelData::LootCash(int32_t base) const {
    // A hand-edited multiplier (negative, huge, not a number) must not pay a
    // negative or wrapped amount.
    const double scaled = std::round(static_cast<double>(base) * loot_multiplier);
    // Written as a negation so that NaN, for which every comparison is false, ends here along with
    // zero and negative amounts.
    if (!(scaled > 0.0)) {
        return 0;
    }
    // The cap is applied while the value is still a double, because converting one that does not
    // fit in int32_t is undefined behaviour. A base of 2000000000 at 2.0 scales to 4000000000 and
    // pays 2147483647; infinity is capped likewise.
    return static_cast<int32_t>(
        std::min(scaled, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

const FieldTable<LevelData>& LevelData::Fields() {
    using L = LevelData;
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program's statics are destroyed. Each row ties a name to a member, with limits in
    // the unit named beside them: a rate of 20 hundredths a second is 0.2 a second, or one in five
    // seconds. Limits should move together with their unit, and a new authored member needs a row
    // of its own here.
    static const auto table =
        FieldTable<L>()
            .Add("level_id", &L::level_id, "the level's key: scores, location progress, analytics",
                 {.required = true})
            .Add("scene", &L::scene, "the run scene", {.required = true, .names = NameKind::Scene})
            .Add("title", &L::title, "the name the map and the panels show", {.required = true})
            .Add("scene_puzzle", &L::scene_puzzle,
                 "the heist scene played before the run; none when empty",
                 {.names = NameKind::Scene})
            .Add("puzzle_param", &L::puzzle_param,
                 "what the heist scene sets up (its puzzle's own setting)")
            .Add("win_distance", &L::win_distance, "how far the hero runs to escape",
                 {.min = 10.0, .max = 100000.0, .units = "units"})
            .Add("special_level", &L::special_level,
                 "starts at once, with only the level's own abilities")
            .Add("show_intro", &L::show_intro, "the camera plays its introduction first")
            .Add("show_tuto", &L::show_tuto, "hints shown: 0 none, 1 and 2 the two kinds of hint",
                 {.min = 0, .max = 2})
            .Add("camera_type", &L::camera_type, "the run camera's angle")
            .Add("run_spawn_speed", &L::run_spawn_speed, "officers, in hundredths a second",
                 {.min = 0.0, .max = 1000.0, .units = "hundredths a second"})
            .Add("run_spawn_speed_inc", &L::run_spawn_speed_inc,
                 "officer rate's rise a second, in hundredths",
                 {.min = 0.0, .max = 1000.0, .units = "hundredths a second"})
            .Add("car_on", &L::car_on, "police cars come")
            .Add("car_spawn_speed", &L::car_spawn_speed, "police cars, in hundredths a second",
                 {.min = 0.0, .max = 1000.0, .units = "hundredths a second"})
            .Add("car_spawn_speed_inc", &L::car_spawn_speed_inc,
                 "car rate's rise a second, in hundredths",
                 {.min = 0.0, .max = 1000.0, .units = "hundredths a second"})
            .Add("car_spawn_radius", &L::car_spawn_radius, "cars' lanes, either side of the centre",
                 {.min = 0.0, .max = 2.0, .units = "lanes"})
            .Add("truck_probability", &L::truck_probability,
                 "chance that a car is a truck (0 to 1)",
                 {.min = 0.0, .max = 1.0, .units = "(a chance)"})
            .Add("truck_spawn_radius", &L::truck_spawn_radius,
                 "trucks' lanes, either side of the centre",
                 {.min = 0.0, .max = 2.0, .units = "lanes"})
            .Add("helicopter_on", &L::helicopter_on, "the helicopter comes")
            .Add("helicopter_shoot_interval", &L::helicopter_shoot_interval,
                 "seconds between missiles", {.min = 0.1, .max = 600.0, .units = "seconds"})
            .Add("helicopter_wave_duration", &L::helicopter_wave_duration,
                 "seconds the helicopter stays", {.min = 0.0, .max = 600.0, .units = "seconds"})
            .Add("helicopter_wave_interval", &L::helicopter_wave_interval,
                 "seconds before it comes back", {.min = 0.0, .max = 3600.0, .units = "seconds"})
            .Add("helicopter_wave_interval_dec", &L::helicopter_wave_interval_dec,
                 "how much sooner it comes back each time",
                 {.min = 0.0, .max = 3600.0, .units = "seconds"})
            .Add("helicopter_hint", &L::helicopter_hint,
                 "told as the helicopter first comes down; its first missile flies slower")
            .Add("toro_appear_percent", &L::toro_appear_percent,
                 "chance that a bull placed by the course takes part",
                 {.min = 0.0, .max = 1.0, .units = "(a chance)"})
            .Add("loot_cash_spawn_speed", &L::loot_cash_spawn_speed,
                 "cash loot boxes, in hundredths a second",
                 {.min = 0.0, .max = 1000.0, .units = "hundredths a second"})
            .Add("loot_zorbel_spawn_speed", &L::loot_zorbel_spawn_speed,
                 "token loot boxes, in hundredths a second",
                 {.min = 0.0, .max = 1000.0, .units = "hundredths a second"})
            .Add("bubble_spawn_speed", &L::bubble_spawn_speed, "bubbles, in hundredths a second",
                 {.min = 0.0, .max = 1000.0, .units = "hundredths a second"})
            .Add("bubbles", &L::bubbles, "the bubble templates; each bubble picks one",
                 {.names = NameKind::Template})
            .Add("runner2_prefab", &L::runner2_prefab,
                 "the second officer of this level in place of the run's own; empty: the run's",
                 {.names = NameKind::Template})
            .Add("difficulty", &L::difficulty, "marks on the map, 0 to 5",
                 {.min = 0, .max = 5, .units = "marks"})
            .Add("cash_reward", &L::cash_reward, "cash paid for an escape",
                 {.min = 0, .max = 10000000, .units = "cash"})
            .Add("star_reward", &L::star_reward, "stars paid for an escape",
                 {.min = 0, .max = 1000, .units = "stars"})
            .Add("loot_multiplier", &L::loot_multiplier,
                 "cash from loot boxes and the token bonus, times this", {.min = 0.0, .max = 100.0})
            .Add("ability_choices", &L::ability_choices, "abilities offered after the level")
            .Add("ability_remove", &L::ability_remove, "abilities taken when the player goes on")
            .Add("level_abilities", &L::level_abilities, "abilities given for this run only")
            .Add("banned_abilities", &L::banned_abilities, "owned abilities not given here");
    return table;
}

// There is no check here that ties one field to another, so a rule spanning two fields, such as a
// wave's duration against its interval, would belong after this call.
void LevelData::Parse(AssetParser& in, LevelData& out) {
    Fields().Parse(in, out);
}

} // namespace game
