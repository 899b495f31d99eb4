#pragma once

#include "content/ContentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GlobalData.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveSystem.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

// The map and the mansion as the game builds them, entered by a new launch
// with a saved profile and played through the screen of a 540 x 960 phone.
class HubScene : public testing::Test {
protected:
    // A player past the introduction at a player level, with its stars.
    game::PlayerData Player(int32_t level, int32_t cash = 0) {
        game::PlayerData p;
        p.version = game::PlayerData::VERSION;
        p.level = 2;
        p.star = StarsFor(level);
        p.cash = cash;
        p.player_level = level;
        p.reached_map = true;
        p.reached_mansion = true;
        return p;
    }
    // The fewest stars that reach a player level.
    static int32_t StarsFor(int32_t level) {
        const auto& table = game::GlobalData::Asset()->levels_stars;
        return table.at(static_cast<size_t>(level - 1));
    }
    void Save(const game::PlayerData& p) {
        game::SaveSystem::Save("player", std::make_shared<game::PlayerData>(p));
    }
    std::shared_ptr<game::PlayerData> Saved() {
        game::SaveSystem::Reset();
        return game::SaveSystem::Load(game::SaveSystem::GetLastSave());
    }

    // A new process that opens `scene` and plays its first frames.
    void Enter(const std::string& scene) {
        in.reset();
        world.reset();
        game::test::FreshGame::NewProcess();
        world.emplace();
        content::RegisterAll(*world);
        in.emplace(*world);
        in->SetScreenSize(540, 960);
        world->LoadScene(scene);
        in->Frames(2);
    }

    game::PlayerData& profile() { return *game::PlayerData::Get(); }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count_if(
            fresh.services.analytics.events.begin(), fresh.services.analytics.events.end(),
            [&](const engine::AnalyticsEvent& e) { return e.name == event; }));
    }

    engine::GameObject* Find(const std::string& name) const {
        for (const auto& o : world->objects()) {
            if (o->name() == name) {
                return o.get();
            }
        }
        return nullptr;
    }
    // Where the camera sees a point of the world.
    engine::Vec2 ScreenOf(const engine::Vec3& at) const {
        const engine::Vec3 seen = engine::Camera::Current()->WorldToScreenPoint(at);
        return {seen.x, seen.y};
    }
    // A tap on the middle of a map place, found by its top's name.
    void TapPlace(const std::string& top) {
        engine::GameObject* o = Find(top);
        ASSERT_NE(o, nullptr) << top;
        const engine::Vec3 at = o->transform().position();
        in->Tap(ScreenOf({at.x, at.y * 0.5f, at.z}));
        in->Frames(1);
    }
    static engine::Vec2 CentreOf(const engine::Component& c) {
        return c.gameObject().GetComponent<engine::RectTransform>()->screenRect().centre();
    }
    void TapOn(const engine::Component& c) {
        in->Tap(CentreOf(c));
        in->Frames(1);
    }

    game::test::FreshGame fresh;
    std::optional<engine::World> world;
    std::optional<engine::ScriptedInput> in;
};
