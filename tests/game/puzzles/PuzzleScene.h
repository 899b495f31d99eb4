#pragma once

#include "content/ContentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/LevelData.h"
#include "game/ui/BlackPanel.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game::test {

// The game's own heist scenes, entered through a level as the map enters
// it, with a finger to drive them at a chosen frame time.
class PuzzleScene : public testing::Test {
protected:
    void Enter(const std::string& level_id, float dt = 1.0f / 60.0f) {
        world.emplace();
        content::RegisterAll(*world);
        input.emplace(*world, dt);
        level = AssetStore::Find<LevelData>(level_id);
        ASSERT_NE(level, nullptr) << level_id;
        TheLevel::GoToLevel(nullptr, level);
        input->Frames(1);
        ASSERT_EQ(world->activeSceneName(), level->scene_puzzle);
    }

    void Frames(int n) { input->Frames(n); }
    void Seconds(float s) { input->Seconds(s); }
    float Dt() const { return input->frameSeconds(); }

    // Seconds until `done` holds, at most `limit`; -1 when it never does.
    template <typename F> float SecondsUntil(F done, float limit) {
        float t = 0.0f;
        while (t <= limit) {
            if (done()) {
                return t;
            }
            input->Frames(1);
            t += input->frameSeconds();
        }
        return -1.0f;
    }

    // A point given in -1 .. 1 across the screen, as the puzzles read it.
    engine::Vec2 Pixels(float nx, float ny) const {
        const engine::Input& in = world->input();
        return {(nx + 1.0f) * 0.5f * static_cast<float>(in.screenWidth()),
                (ny + 1.0f) * 0.5f * static_cast<float>(in.screenHeight())};
    }

    size_t Events(const std::string& name) const {
        size_t n = 0;
        for (const auto& e : game.services.analytics.events) {
            n += e.name == name ? 1 : 0;
        }
        return n;
    }

    FreshGame game;
    std::optional<engine::World> world;
    std::optional<engine::ScriptedInput> input;
    const LevelData* level = nullptr;
};

} // namespace game::test
