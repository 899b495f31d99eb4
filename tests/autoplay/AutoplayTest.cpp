#include "autoplay/Autoplay.h"

#include "autoplay/Hand.h"
#include "content/ContentRegistry.h"
#include "content/scenes/HeistKinds.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheLevel.h"
#include "game/data/LevelData.h"
#include "game/data/PlayerData.h"
#include "game/data/ShopData.h"
#include "game/opponents/Police.h"
#include "game/opponents/Toro.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using autoplay::Autoplay;
using autoplay::Hand;
using engine::Vec2;

// Plays until `done` or `seconds` of game time; true when done.
template <typename Done>
bool Play(engine::World& world, Autoplay& bot, double seconds, Done&& done) {
    std::vector<Hand> hands;
    while (world.time().unscaledTime() < seconds && !bot.stuck()) {
        hands.clear();
        bot.Act(world, hands);
        for (const Hand& h : hands) {
            h.ApplyTo(world.input());
        }
        world.Step(game::test::FreshGame::kFrame);
        if (done()) {
            return true;
        }
    }
    return false;
}

bool Sent(const engine::RecordingAnalyticsClient& analytics, const std::string& name) {
    return std::any_of(analytics.events.begin(), analytics.events.end(),
                       [&](const engine::AnalyticsEvent& e) { return e.name == name; });
}

// From a first launch, through the screen only: the first job is escaped
// (officers downed by aimed throws) and the bank vault's dials are turned onto
// their marks from wherever they started.
TEST(Autoplay, EscapesTheFirstJobAndCracksTheVault) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        game::test::FreshGame fresh;
        fresh.services.random.Seed(seed);
        engine::World world;
        content::RegisterAll(world);
        world.input().SetScreenSize(540, 960);
        world.LoadScene("Start");
        Autoplay bot(seed);
        const auto& analytics = fresh.services.analytics;
        EXPECT_TRUE(
            Play(world, bot, 300.0, [&] { return Sent(analytics, "puzzle_completed_intro_2"); }))
            << bot.Summary() << (bot.stuck() ? "\n" + bot.stuckReport() : "");
        EXPECT_TRUE(Sent(analytics, "level_completed_intro_1"));
        EXPECT_GE(bot.escapes(), 1);
    }
}

// Every kind of heist, from starts its random numbers pick: the bot reads the
// dials, bars, prize or falling bag and works them by hand until it is in.
TEST(Autoplay, CracksEveryKindOfHeist) {
    for (const content::HeistKinds::Kind& kind : content::HeistKinds::All()) {
        const std::string scene = kind.scene;
        for (uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(scene + " seed " + std::to_string(seed));
            game::test::FreshGame fresh;
            fresh.services.random.Seed(seed);
            engine::World world;
            content::RegisterAll(world);
            world.input().SetScreenSize(540, 960);
            world.LoadScene(scene);
            Autoplay bot(seed);
            const auto& analytics = fresh.services.analytics;
            EXPECT_TRUE(Play(world, bot, 120.0, [&] {
                return std::any_of(analytics.events.begin(), analytics.events.end(),
                                   [](const engine::AnalyticsEvent& e) {
                                       return e.name.rfind("puzzle_completed_", 0) == 0;
                                   });
            })) << bot.Summary();
        }
    }
}

// A player past the introduction with cash to spend: the bot shops, calls at
// the mansion, and picks a location's level and escapes it, all by tapping
// the map's places and panels.
TEST(Autoplay, OnTheMapShopsCallsAtTheMansionAndPlaysOn) {
    game::test::FreshGame fresh;
    game::PlayerData::Load();
    {
        game::PlayerData& profile = *game::PlayerData::Get();
        profile.level = 2; // both introductory levels behind him
        profile.player_level = 3;
        profile.cash = 20000;
    }
    engine::World world;
    content::RegisterAll(world);
    world.input().SetScreenSize(540, 960);
    world.LoadScene("Start");
    Autoplay bot(4);
    const auto& analytics = fresh.services.analytics;
    const auto escaped_a_location_level = [&] {
        return std::any_of(analytics.events.begin(), analytics.events.end(),
                           [](const engine::AnalyticsEvent& e) {
                               return e.name.rfind("level_completed_", 0) == 0 &&
                                      e.name.find("intro") == std::string::npos;
                           });
    };
    EXPECT_TRUE(Play(world, bot, 400.0, [&] {
        return escaped_a_location_level() && bot.mansionVisits() > 0;
    })) << bot.Summary();
    EXPECT_TRUE(Sent(analytics, "reached_map"));
    EXPECT_TRUE(Sent(analytics, "reached_mansion"));
    EXPECT_GT(bot.purchases(), 0);
    EXPECT_TRUE(std::any_of(
        analytics.events.begin(), analytics.events.end(),
        [](const engine::AnalyticsEvent& e) { return e.name.rfind("purchased_", 0) == 0; }));
    EXPECT_LT(game::PlayerData::Get()->cash, 20000);
}

// A player who can afford the whole shop buys the whole shop: the first tile,
// whose taps must not be spent while the hands are held back, and the tiles
// below the view, which only a scroll brings up.
TEST(Autoplay, BuysEveryItemInTheShopScrollingToThem) {
    game::test::FreshGame fresh;
    game::PlayerData::Load();
    {
        game::PlayerData& profile = *game::PlayerData::Get();
        profile.level = 2;
        profile.star = 10000;
        profile.CheckLevelUp();
        profile.player_level = std::max(profile.player_level, 50);
        profile.cash = 50000000;
    }
    const auto& items = game::AssetStore::Folder<game::ShopData>(game::ShopData::kFolder);
    ASSERT_GE(items.size(), 10u);
    const auto bought_all = [&] {
        return std::all_of(items.begin(), items.end(), [](const game::ShopData* item) {
            return game::PlayerData::Get()->GetPurchaseLevel(item->item_id) > 0;
        });
    };
    engine::World world;
    content::RegisterAll(world);
    world.input().SetScreenSize(540, 960);
    world.LoadScene("Map");
    Autoplay bot(2);
    EXPECT_TRUE(Play(world, bot, 300.0, bought_all)) << bot.Summary();
    for (const game::ShopData* item : items) {
        EXPECT_GT(game::PlayerData::Get()->GetPurchaseLevel(item->item_id), 0) << item->item_id;
    }
}

// A level whose bull always stands by the road: with officers on the hero's
// heels the bot taps it, through the screen, and it gives chase.
TEST(Autoplay, SetsTheBullOnTheOfficersWhenTheyAreClose) {
    for (uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        game::test::FreshGame fresh;
        fresh.services.random.Seed(seed);
        engine::World world;
        content::RegisterAll(world);
        world.input().SetScreenSize(540, 960);
        const auto* level = game::AssetStore::Find<game::LevelData>("desert_4");
        ASSERT_TRUE(level);
        ASSERT_EQ(level->toro_appear_percent, 1.0f);
        game::TheLevel::GoToLevel(nullptr, level);
        Autoplay bot(seed);
        bool stood = false;
        const game::Toro* set_off = nullptr;
        EXPECT_TRUE(Play(world, bot, 60.0, [&] {
            for (const auto& owned : world.objects()) {
                const auto* bull = owned->destroyed() ? nullptr : owned->GetComponent<game::Toro>();
                stood = stood || (bull && !bull->active);
                if (bull && bull->clicked) {
                    set_off = bull;
                }
            }
            return set_off != nullptr;
        })) << bot.Summary();
        EXPECT_TRUE(stood) << "it stood by the road until then";
        EXPECT_EQ(bot.bullTaps(), 1) << bot.Summary();
        ASSERT_TRUE(set_off);
        EXPECT_TRUE(set_off->IsActive());
        // It was worth it: officers were close behind the hero.
        const engine::Vec3 hero = game::PlayerCharacter::Get()->transform().position();
        EXPECT_TRUE(std::any_of(game::Police::GetAll().begin(), game::Police::GetAll().end(),
                                [&](const game::Police* p) {
                                    return p && !p->IsDead() &&
                                           glm::length(p->transform().position() - hero) < 16.0f;
                                }));
    }
}

TEST(Autoplay, SaysWhereItIsStuckWhenNothingMovesOn) {
    game::test::FreshGame fresh;
    engine::World world;
    world.RegisterScene("Nowhere", [](engine::World&) {});
    world.LoadScene("Nowhere");
    Autoplay bot(1, autoplay::Skill::Expert, 2.0);
    EXPECT_FALSE(Play(world, bot, 10.0, [] { return false; }));
    ASSERT_TRUE(bot.stuck());
    EXPECT_LT(world.time().unscaledTime(), 2.5);
    const std::string& report = bot.stuckReport();
    EXPECT_NE(report.find("stuck for 2 s of game time in scene 'Nowhere'"), std::string::npos)
        << report;
    EXPECT_NE(report.find("no button on the screen"), std::string::npos) << report;
}

// A panel's buttons: the bot takes the way on, tries a button it does not
// know only when nothing better shows, and never leaves the game nor presses
// what lies under another element.
TEST(Autoplay, TapsTheWayOnAndNeverQuits) {
    game::test::FreshGame fresh;
    engine::World world;
    std::vector<std::string> clicked;
    engine::Button* next = nullptr;
    world.RegisterScene("Panel", [&](engine::World& w) {
        engine::GameObject* canvas = content::UiKit::Canvas(w, "Canvas", 0);
        const auto button = [&](const char* name, Vec2 at) {
            return content::UiKit::ButtonWith(w, canvas, name, "button_green", name, at, {300, 140},
                                              Vec2(0.0f),
                                              [&clicked, name] { clicked.push_back(name); });
        };
        button("Quit", {0.5f, 0.9f});
        button("Mystery", {0.5f, 0.5f});
        button("Hidden", {0.5f, 0.1f});
        next = button("Next", {0.5f, 0.7f});
        // A picture over the hidden one takes every tap there.
        content::UiKit::Picture(w, canvas, "Cover", "button_green", {0.5f, 0.1f}, {400, 200});
    });
    world.input().SetScreenSize(540, 960);
    world.LoadScene("Panel");
    Autoplay bot(1);
    Play(world, bot, 1.0, [&] { return !clicked.empty(); });
    ASSERT_EQ(clicked, std::vector<std::string>{"Next"});

    next->interactable = false;
    Play(world, bot, 5.0, [&] { return clicked.size() >= 3; });
    EXPECT_EQ(clicked, (std::vector<std::string>{"Next", "Mystery", "Mystery"}));
}

} // namespace
