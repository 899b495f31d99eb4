#include "game/data/LevelData.h"

#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"

namespace game {

std::vector<const LevelData*> LevelData::levels;

void LevelData::Load(const std::string& path) {
    levels = AssetStore::Folder<LevelData>(path);
}

const LevelData* LevelData::Get(const std::string& level_id) {
    for (const LevelData* l : levels) {
        if (l->level_id == level_id) {
            return l;
        }
    }
    return nullptr;
}

bool LevelData::IsBanned(AbilityType type) const {
    for (const AbilityData* a : banned_abilities) {
        if (a && a->type == type) {
            return true;
        }
    }
    return false;
}

void LevelData::Parse(AssetParser& in, LevelData& out) {
    in.Known({"level_id",
              "scene",
              "title",
              "scene_puzzle",
              "puzzle_param",
              "win_distance",
              "special_level",
              "show_intro",
              "show_tuto",
              "camera_type",
              "run_spawn_speed",
              "run_spawn_speed_inc",
              "car_on",
              "car_spawn_speed",
              "car_spawn_speed_inc",
              "car_spawn_radius",
              "truck_probability",
              "truck_spawn_radius",
              "helicopter_on",
              "helicopter_shoot_interval",
              "helicopter_wave_duration",
              "helicopter_wave_interval",
              "helicopter_wave_interval_dec",
              "toro_appear_percent",
              "loot_cash_spawn_speed",
              "loot_zorbel_spawn_speed",
              "bubble_spawn_speed",
              "bubbles",
              "difficulty",
              "cash_reward",
              "star_reward",
              "ability_choices",
              "ability_remove",
              "level_abilities",
              "banned_abilities"});
    out.level_id = in.RequiredText("level_id");
    out.scene = in.RequiredText("scene");
    out.title = in.RequiredText("title");
    out.scene_puzzle = in.Text("scene_puzzle");
    out.puzzle_param = in.Text("puzzle_param");
    out.win_distance = in.Float("win_distance", out.win_distance);
    out.special_level = in.Bool("special_level", out.special_level);
    out.show_intro = in.Bool("show_intro", out.show_intro);
    out.show_tuto = in.Int("show_tuto", out.show_tuto);
    out.camera_type = in.Camera("camera_type", out.camera_type);
    out.run_spawn_speed = in.Float("run_spawn_speed", out.run_spawn_speed);
    out.run_spawn_speed_inc = in.Float("run_spawn_speed_inc", out.run_spawn_speed_inc);
    out.car_on = in.Bool("car_on", out.car_on);
    out.car_spawn_speed = in.Float("car_spawn_speed", out.car_spawn_speed);
    out.car_spawn_speed_inc = in.Float("car_spawn_speed_inc", out.car_spawn_speed_inc);
    out.car_spawn_radius = in.Float("car_spawn_radius", out.car_spawn_radius);
    out.truck_probability = in.Float("truck_probability", out.truck_probability);
    out.truck_spawn_radius = in.Float("truck_spawn_radius", out.truck_spawn_radius);
    out.helicopter_on = in.Bool("helicopter_on", out.helicopter_on);
    out.helicopter_shoot_interval =
        in.Float("helicopter_shoot_interval", out.helicopter_shoot_interval);
    out.helicopter_wave_duration =
        in.Float("helicopter_wave_duration", out.helicopter_wave_duration);
    out.helicopter_wave_interval =
        in.Float("helicopter_wave_interval", out.helicopter_wave_interval);
    out.helicopter_wave_interval_dec =
        in.Float("helicopter_wave_interval_dec", out.helicopter_wave_interval_dec);
    out.toro_appear_percent = in.Float("toro_appear_percent", out.toro_appear_percent);
    out.loot_cash_spawn_speed = in.Float("loot_cash_spawn_speed", out.loot_cash_spawn_speed);
    out.loot_zorbel_spawn_speed = in.Float("loot_zorbel_spawn_speed", out.loot_zorbel_spawn_speed);
    out.bubble_spawn_speed = in.Float("bubble_spawn_speed", out.bubble_spawn_speed);
    out.bubbles = in.Texts("bubbles");
    out.difficulty = in.Int("difficulty", out.difficulty);
    out.cash_reward = in.Int("cash_reward", out.cash_reward);
    out.star_reward = in.Int("star_reward", out.star_reward);
    out.ability_choices = in.Refs<AbilityData>("ability_choices");
    out.ability_remove = in.Refs<AbilityData>("ability_remove");
    out.level_abilities = in.Refs<AbilityData>("level_abilities");
    out.banned_abilities = in.Refs<AbilityData>("banned_abilities");
}

} // namespace game
