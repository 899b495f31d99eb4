#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveSystem.h"
#include "game/data/TheData.h"
#include "game/meta/LevelUpPanel.h"
#include "game/meta/MapUI.h"
#include "game/puzzles/ThePuzzleLevel.h"
#include "game/services/Analytics.h"
#include "game/services/Notification.h"
#include "game/services/Vibration.h"

#include <filesystem>

namespace game::test {

// What a new launch of the game starts from: test services (fake clock, seeded
// random numbers, an empty data folder, recording analytics, notifications
// kept in the folder), the shipped design assets, and every piece of static
// state that lives for the whole process back at its start.
class FreshGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    FreshGame() {
        services.clock.Set(engine::DateTime::FromCivil(2026, 3, 2, 9, 0, 0));
        AssetStore::Clear();
        AssetStore::SetRoot(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets");
        NewProcess();
    }
    ~FreshGame() {
        NewProcess();
        AssetStore::Clear();
        AssetStore::SetRoot("content/assets");
    }

    // Forgets what a process keeps between scenes, but not the data folder:
    // the next launch on the same device.
    static void NewProcess() {
        SaveSystem::Reset();
        PlayerData::player_data.reset();
        TheLevel::level_to_load = nullptr;
        TheLevel::location_to_load = nullptr;
        ThePuzzleLevel::level_to_load = nullptr;
        ThePuzzleLevel::location_to_load = nullptr;
        Analytics::ga_inited = false;
        Notification::inited = false;
        engine::AudioListener::SetVolume(1.0f);
        Vibration::active = true;
        MapUI::shown_cash = -1;
        MapUI::shown_star = -1;
        LevelUpPanel::celebrated_level = -1;
        // The global data outlives the scene that registered it; a blank
        // registration leaving makes it none, as at the start of a process.
        {
            TheData blank;
            TheData::_instance = &blank;
        }
    }

    void Frames(engine::World& world, int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
        }
    }

    engine::ScopedTestServices services;
};

} // namespace game::test
