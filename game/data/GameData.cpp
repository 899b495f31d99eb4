/*
 * Declares once, in a field table, how a GameData asset is authored, and fills an asset from that
 * table. Fields builds the table, Parse runs its readers over one asset, and Asset looks a set-up
 * up by name. The members hold names rather than pointers, so it is the kind given to each entry
 * that lets the table's Names report them as templates or sounds.
 */
#include "game/data/GameData.h"

#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"

namespace game {

const GameData* GameData::Asset(const std::string& name) {
    return AssetStore::Find<GameData>(name);
}

// The table is built on the first call and the same object is returned afterwards, so a reference
// to it stays valid.
const FieldTable<GameData>& GameData::Fields() {
    using G = GameData;
    constexpr FieldSpec kTemplate{.required = true, .names = NameKind::Template};
    constexpr FieldSpec kSound{.required = true, .names = NameKind::Sound};
    // Entries without kTemplate or kSound are optional and fall back on the member's initialiser:
    // helicopter_prefab on "police_helicopter", runner2_prefab on empty text, which Names then
    // leaves out. The kind of `music` applies to each entry of its list, reported as "music[0]",
    // "music[1]" and so on.
    static const auto table =
        FieldTable<G>()
            .Add("runner_prefab", &G::runner_prefab, "the officer on foot", kTemplate)
            .Add("runner2_prefab", &G::runner2_prefab,
                 "a second officer; when set, half the officers are this one",
                 {.names = NameKind::Template})
            .Add("car_prefab", &G::car_prefab, "the police car", kTemplate)
            .Add("truck_prefab", &G::truck_prefab, "the police truck", kTemplate)
            .Add("scooter_perfab", &G::scooter_perfab, "the hero's scooter", kTemplate)
            .Add("fancy_car_prefab", &G::fancy_car_prefab, "the hero's getaway car", kTemplate)
            .Add("tnt_prefab", &G::tnt_prefab, "thrown dynamite", kTemplate)
            .Add("big_bomb_prefab", &G::big_bomb_prefab, "the big bomb", kTemplate)
            .Add("donut_prefab", &G::donut_prefab, "a thrown donut", kTemplate)
            .Add("ramp_prefab", &G::ramp_prefab, "the hero's ramp", kTemplate)
            .Add("barrel_prefab", &G::barrel_prefab, "a rolling barrel", kTemplate)
            .Add("molotov_prefab", &G::molotov_prefab, "a thrown fire bottle", kTemplate)
            .Add("alcohol_splash", &G::alcohol_splash, "the sanitizer splash", kTemplate)
            .Add("lootbox_cash_prefab", &G::lootbox_cash_prefab, "a cash loot box", kTemplate)
            .Add("lootbox_ZORBEL_prefab", &G::lootbox_ZORBEL_prefab, "a token loot box", kTemplate)
            .Add("explosion_prefab", &G::explosion_prefab, "a blast", kTemplate)
            .Add("explosion_silent_prefab", &G::explosion_silent_prefab, "a blast without sound",
                 kTemplate)
            .Add("helicopter_prefab", &G::helicopter_prefab,
                 "the helicopter that waits beside the run for its waves; none when empty",
                 {.names = NameKind::Template})
            .Add("bull_prefab", &G::bull_prefab,
                 "the bull that stands by the road ahead; none when empty",
                 {.names = NameKind::Template})
            .Add("music", &G::music, "the run's music; each run picks one", kSound)
            .Add("audio_win", &G::audio_win, "played on an escape", kSound)
            .Add("audio_lose", &G::audio_lose, "played when the hero is caught", kSound);
    return table;
}

// `out` must start at its defaults, because the text readers pass the member's present value as
// the fallback. A missing required field is reported and the fields after it are still read.
void GameData::Parse(AssetParser& in, GameData& out) {
    Fields().Parse(in, out);
}

} // namespace game
