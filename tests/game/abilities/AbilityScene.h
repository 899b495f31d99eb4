#pragma once

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/abilities/LootBox.h"
#include "game/core/AbilityButtonGame.h"
#include "game/core/GameplayUI.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/opponents/LureQuery.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace game::testing {

// A run cut down to what the abilities touch: the level context with its
// templates, the run controller, a HUD with six ability slots, a hero standing
// still at the origin with a hand and a trigger volume, and small templates for
// every thrown and placed object. Officers, cars and boxes are added on demand
// with the volumes their templates give them. The catalogue is the test's own.
// Frames are a fixed 0.02 s.
class AbilityScene : public ::testing::Test {
protected:
    using GameObject = engine::GameObject;
    using Vec3 = engine::Vec3;
    static constexpr float kDt = 0.02f;
    static constexpr int kSlots = 6;

    void SetUp() override;

    void TearDown() override;

    // A catalogue entry of the test's own; entries keep the order they are added in.
    const AbilityData* Catalogue(AbilityType type, bool throw_aim, float cooldown = 1.0f,
                                 bool button = true);

    void Build(bool with_bat = false);

    static PlayerCharacter* BuildHero(engine::World& w, const std::string& name, bool with_bat);

    // Grants an ability as the run does: set-up, then its button.
    void Grant(AbilityType type) { game->AddAbility(type, 1); }

    // Lets every granted button's cooldown run out.
    void MakeReady() {
        for (AbilityButtonGame* b : ui->ability_btns) {
            b->timer = b->cooldown + 1.0f;
        }
    }

    void Frames(int n);
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

    Police* AddOfficer(const Vec3& position);

    PoliceCar* AddCar(const Vec3& position);

    LootBox* AddBox(const Vec3& position, LootType type = LootType::Cash,
                    const std::string& collect_fx = "");

    // Everything made from a template, in order of creation.
    std::vector<GameObject*> Made(const std::string& name) const;
    int Spawned(const std::string& name) const {
        const auto it = spawned.find(name);
        return it == spawned.end() ? 0 : it->second;
    }

    static constexpr Vec3 kHand{0.3f, 1.5f, 0.0f};

    engine::ScopedTestServices services;
    engine::World world;
    GameData data;
    LevelData level;
    TheGame* game = nullptr;
    GameplayUI* ui = nullptr;
    PlayerCharacter* hero = nullptr;
    std::map<std::string, int> spawned;
    std::deque<AbilityData> entries;

private:
    void Count(const std::string& name) { ++spawned[name]; }

    void RegisterTemplates();

    std::vector<const AbilityData*> saved_catalogue;
};

} // namespace game::testing
