#pragma once

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/TheData.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game::test {

// A run scene of our own: a level and game data set by the test, the run
// controller, and a hero standing at the origin who does not run unless told
// to. Every template the run spawns is a bare object that remembers where it
// was placed and on which frame. Frames are 1/64 s, so that accumulators add
// up exactly.
class RunScene : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 64.0f;

    struct Spawned {
        std::string prefab;
        uint64_t frame;
        engine::Vec3 position;
        engine::Quat rotation;
    };

protected:
    RunScene() {
        // Nothing spawns unless a test asks for it.
        level.level_id = "L1";
        level.scene = "Run";
        level.run_spawn_speed = 0.0f;
        level.run_spawn_speed_inc = 0.0f;
        level.car_spawn_speed = 0.0f;
        level.car_spawn_speed_inc = 0.0f;
        level.loot_cash_spawn_speed = 0.0f;
        level.loot_zorbel_spawn_speed = 0.0f;
        level.bubble_spawn_speed = 0.0f;
        level.win_distance = 100.0f;
        level.cash_reward = 500;
        level.star_reward = 1;
        data.runner_prefab = "runner";
        data.car_prefab = "car";
        data.truck_prefab = "truck";
        data.lootbox_cash_prefab = "cash_box";
        data.lootbox_ZORBEL_prefab = "zorbel_box";
        data.explosion_silent_prefab = "flash";
        for (const char* name : {"runner", "runner2", "car", "truck", "cash_box", "zorbel_box",
                                 "flash", "bubble_a", "bubble_b"}) {
            world.RegisterTemplate(name, [this, name](engine::World& w) {
                engine::GameObject* o = w.CreateObject(name);
                // The template's own rotation, to tell it from none.
                o->transform().SetRotation(kOwnRotation);
                made.push_back(o->weak());
                return o;
            });
        }
        world.RegisterScene("Run", [this](engine::World& w) {
            w.CreateObject("TheData")->AddComponent<TheData>()->data = GlobalData::Asset();
            auto* context = w.CreateObject("Level")->AddComponent<TheLevel>();
            context->game_data = &data;
            context->level = &level;
            run = w.CreateObject("Game")->AddComponent<TheGame>();
            engine::GameObject* h = w.CreateObject("Hero");
            h->SetTag("Player");
            hero = h->AddComponent<PlayerCharacter>();
            hero->move_speed = 0.0f;
        });
        world.RegisterScene("Map", [](engine::World&) {});
    }

    // Loads the scene and plays its first frame.
    void Play() {
        world.LoadScene("Run");
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kDt);
            Collect();
        }
    }

    void Seconds(float real_seconds) { Frames(static_cast<int>(real_seconds / kDt + 0.5f)); }

    std::vector<Spawned> Of(const std::string& prefab) const {
        std::vector<Spawned> out;
        for (const auto& s : spawned) {
            if (s.prefab == prefab) {
                out.push_back(s);
            }
        }
        return out;
    }

    static inline const engine::Quat kOwnRotation = engine::math::Euler(0.0f, 90.0f, 0.0f);

    FreshGame game;
    LevelData level;
    GameData data;
    AbilityData test_ability;
    engine::World world;
    TheGame* run = nullptr;
    PlayerCharacter* hero = nullptr;
    std::vector<Spawned> spawned;

private:
    // Placement happens after the builder returns; read it at the frame's end.
    void Collect() {
        for (auto& w : made) {
            if (engine::GameObject* o = w.get()) {
                spawned.push_back({o->name(), world.time().frameCount(), o->transform().position(),
                                   o->transform().rotation()});
            }
        }
        made.clear();
    }
    std::vector<engine::Weak<engine::GameObject>> made;
};

} // namespace game::test
