#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/PlayerControls.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/LevelData.h"
#include "game/opponents/Police.h"

#include <gtest/gtest.h>

namespace game::testing {

// A run scene cut down to what the hero and the camera read: the level
// context with a level of our own, the controls, an optional run controller,
// and a hero with default tuning, a body controller, a trigger volume and
// both heads. Frames are a fixed 0.02 s.
class HeroScene : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;

    void SetUp() override { TheLevel::level_to_load = nullptr; }
    void TearDown() override { TheLevel::level_to_load = nullptr; }

    // Builds the scene; the level's fields must be set before.
    void Build(bool with_game = false) {
        world.Build([&] {
            auto* context = world.CreateObject("Level")->AddComponent<TheLevel>();
            context->test_level = &level;
            if (with_game) {
                game = world.CreateObject("Game")->AddComponent<TheGame>();
            }
            controls = world.CreateObject("Controls")->AddComponent<PlayerControls>();
            engine::GameObject* root = world.CreateObject("Hero");
            root->SetTag("Player");
            root->transform().SetPosition(hero_start);
            engine::GameObject* body = world.CreateObject("Body", root);
            body_animator = body->AddComponent<engine::Animator>();
            grin = world.CreateObject("GrindHead", body);
            gasp = world.CreateObject("SurpriseHead", body);
            volume = root->AddComponent<engine::CapsuleCollider>();
            volume->SetTrigger(true);
            hero = root->AddComponent<PlayerCharacter>();
            hero->grind_head = grin->weak();
            hero->surprise_head = gasp->weak();
            hero->money_fx = "Cash";
        });
        world.RegisterTemplate("Cash", [this](engine::World& w) {
            ++cash_bursts;
            return w.CreateObject("CashBurst");
        });
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kDt);
        }
    }

    Police* AddOfficer(const engine::Vec3& position) {
        engine::GameObject* o = world.CreateObject("Officer");
        o->SetTag("Enemy");
        o->transform().SetPosition(position);
        return o->AddComponent<Police>();
    }

    engine::Vec3 HeroPosition() const { return hero->transform().position(); }

    engine::ScopedTestServices services;
    engine::World world;
    engine::ScriptedInput in{world, kDt};
    LevelData level;
    engine::Vec3 hero_start{0.0f};
    TheGame* game = nullptr;
    PlayerControls* controls = nullptr;
    PlayerCharacter* hero = nullptr;
    engine::Animator* body_animator = nullptr;
    engine::Collider* volume = nullptr;
    engine::GameObject* grin = nullptr;
    engine::GameObject* gasp = nullptr;
    int cash_bursts = 0;
};

} // namespace game::testing
