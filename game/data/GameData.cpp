#include "game/data/GameData.h"

#include "game/data/AssetStore.h"

namespace game {

const GameData* GameData::Asset(const std::string& name) {
    return AssetStore::Find<GameData>(name);
}

void GameData::Parse(AssetParser& in, GameData& out) {
    in.Known({"runner_prefab",
              "runner2_prefab",
              "car_prefab",
              "truck_prefab",
              "scooter_perfab",
              "fancy_car_prefab",
              "tnt_prefab",
              "big_bomb_prefab",
              "donut_prefab",
              "ramp_prefab",
              "barrel_prefab",
              "molotov_prefab",
              "alcohol_splash",
              "lootbox_cash_prefab",
              "lootbox_ZORBEL_prefab",
              "explosion_prefab",
              "explosion_silent_prefab",
              "music",
              "audio_win",
              "audio_lose"});
    out.runner_prefab = in.RequiredText("runner_prefab");
    out.runner2_prefab = in.Text("runner2_prefab");
    out.car_prefab = in.RequiredText("car_prefab");
    out.truck_prefab = in.RequiredText("truck_prefab");
    out.scooter_perfab = in.RequiredText("scooter_perfab");
    out.fancy_car_prefab = in.RequiredText("fancy_car_prefab");
    out.tnt_prefab = in.RequiredText("tnt_prefab");
    out.big_bomb_prefab = in.RequiredText("big_bomb_prefab");
    out.donut_prefab = in.RequiredText("donut_prefab");
    out.ramp_prefab = in.RequiredText("ramp_prefab");
    out.barrel_prefab = in.RequiredText("barrel_prefab");
    out.molotov_prefab = in.RequiredText("molotov_prefab");
    out.alcohol_splash = in.RequiredText("alcohol_splash");
    out.lootbox_cash_prefab = in.RequiredText("lootbox_cash_prefab");
    out.lootbox_ZORBEL_prefab = in.RequiredText("lootbox_ZORBEL_prefab");
    out.explosion_prefab = in.RequiredText("explosion_prefab");
    out.explosion_silent_prefab = in.RequiredText("explosion_silent_prefab");
    if (!in.file().Has("music")) {
        in.Problem("music", "is required but missing");
    }
    out.music = in.Texts("music");
    out.audio_win = in.RequiredText("audio_win");
    out.audio_lose = in.RequiredText("audio_lose");
}

} // namespace game
