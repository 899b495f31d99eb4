#pragma once

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveSystem.h"

#include <gtest/gtest.h>

#include <memory>

// A portrait screen with one canvas, a fresh profile in a temporary data folder
// and a fixed frame time, for the game's panels and widgets.
class PanelScene : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;

    engine::ScopedTestServices services;
    engine::World world;
    engine::UISystem& ui = world.ui();
    engine::ScriptedInput input{world};
    engine::GameObject* root = nullptr;

    void SetUp() override {
        game::SaveSystem::Reset();
        game::PlayerData::player_data = std::make_shared<game::PlayerData>();
        world.input().SetScreenSize(1080, 1920);
        root = world.CreateObject("Canvas");
        root->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        game::PlayerData::player_data.reset();
        game::SaveSystem::Reset();
    }

    game::PlayerData& profile() { return *game::PlayerData::Get(); }

    // Reads the profile back from the save file, as the next process would.
    std::shared_ptr<game::PlayerData> SavedProfile() {
        game::SaveSystem::Reset();
        return game::SaveSystem::Load(game::SaveSystem::GetLastSave());
    }

    // A panel object with its alpha group, under the canvas.
    template <typename T> T* MakePanel(const char* name = "Panel") {
        engine::GameObject* o = world.CreateObject(name, root);
        o->AddComponent<engine::RectTransform>()->SetStretch();
        o->AddComponent<engine::AlphaGroup>();
        return o->AddComponent<T>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kDt);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
};
