#include "content/ContentRegistry.h"
#include "content/checks/CampaignRules.h"
#include "content/scenes/HeistKinds.h"
#include "engine/core/World.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ShopData.h"
#include "game/data/TheData.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace game::testing {
namespace {

// The shipped campaign, read as a designer would check it against its brief.
class CampaignTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::RegisterAll(world);
        world.CreateObject("TheData")->AddComponent<TheData>()->data = GlobalData::Asset();
        global = GlobalData::Get();
        ASSERT_NE(global, nullptr);
        locations = LocationData::GetAll();
        std::ranges::sort(locations, {}, &LocationData::player_level_required);
    }

    static bool HasHelicopter(const LevelData& l) {
        return l.helicopter_on || std::ranges::count(l.bubbles, "bubble_helicopter") > 0;
    }
    static bool HasBull(const LevelData& l) {
        return l.toro_appear_percent >= 0.3f || std::ranges::count(l.bubbles, "bubble_bull") > 0;
    }

    // The introduction, then every location's levels, as a player meets them.
    std::vector<const LevelData*> CampaignOrder() const {
        std::vector<const LevelData*> order(global->intro_levels.begin(),
                                            global->intro_levels.end());
        for (const LocationData* location : locations) {
            order.insert(order.end(), location->levels.begin(), location->levels.end());
        }
        return order;
    }

    test::FreshGame fresh;
    engine::World world;
    const GlobalData* global = nullptr;
    std::vector<const LocationData*> locations; // in the order they open
};

// Four places or more after the introduction, each a run environment of its
// own with four levels or more; the heists, the helicopter and the bull turn
// up all through.
TEST_F(CampaignTest, LocationsHaveTheirOwnStreetsAndMixTheirDangers) {
    ASSERT_GE(locations.size(), 4u);
    std::set<std::string> streets;
    std::map<std::string, int> heists;
    for (const LocationData* location : locations) {
        SCOPED_TRACE(location->location_id);
        ASSERT_GE(location->levels.size(), 4u);
        const std::string street = location->levels.front()->scene;
        EXPECT_TRUE(world.HasScene(street)) << street;
        EXPECT_TRUE(streets.insert(street).second) << "another location already runs " << street;
        int helicopter = 0, bull = 0;
        for (const LevelData* level : location->levels) {
            EXPECT_EQ(level->scene, street) << level->level_id;
            if (!level->scene_puzzle.empty()) {
                EXPECT_TRUE(world.HasScene(level->scene_puzzle)) << level->scene_puzzle;
                ++heists[level->scene_puzzle];
            }
            helicopter += HasHelicopter(*level) ? 1 : 0;
            bull += HasBull(*level) ? 1 : 0;
        }
        EXPECT_GE(helicopter, 1) << "no helicopter level";
        EXPECT_GE(bull, 1) << "no bull level";
    }
    for (const content::HeistKinds::Kind& kind : content::HeistKinds::All()) {
        EXPECT_GE(heists[kind.scene], 2) << kind.scene;
    }
}

// The rules the content check enforces hold for the shipped campaign: each
// place opens, in order, harder than the one before, its levels its own, every
// ability offered, every heist setting one its heist takes, the map clear.
TEST_F(CampaignTest, KeepsEveryRuleTheContentCheckKnows) {
    for (const auto& p : content::CampaignRules::RequiredFiles(AssetStore::Root())) {
        ADD_FAILURE() << p.Text();
    }
    for (const auto& p :
         content::CampaignRules::Check(content::CampaignRules::Campaign::Loaded())) {
        ADD_FAILURE() << p.Text();
    }
}

// What the shop sells costs no more than the campaign's escapes pay while
// the player is at the level it opens at (by the time he reaches the next
// one; the shop is on the map, so nothing opens before the introduction is
// done). The grandest goods open at player levels past one pass through the
// campaign: the stars that reach them come from replaying its last level, and
// so does the cash.
TEST_F(CampaignTest, TheShopIsAffordable) {
    // Takings of the escapes alone, as the player levels come.
    std::map<int32_t, int32_t> cash_at_level;
    int32_t cash = 0, stars = 0;
    for (const LevelData* level : global->intro_levels) {
        stars += level->star_reward;
    }
    const int32_t on_the_map = global->GetTargetLevel(stars);
    stars = 0;
    std::vector<const LevelData*> order(global->intro_levels.begin(), global->intro_levels.end());
    for (const LocationData* location : locations) {
        order.insert(order.end(), location->levels.begin(), location->levels.end());
    }
    for (const LevelData* level : order) {
        cash += level->cash_reward;
        stars += level->star_reward;
        const int32_t player_level = global->GetTargetLevel(stars);
        cash_at_level.try_emplace(player_level, cash);
    }
    const LevelData* last = order.back();
    ASSERT_GT(last->star_reward, 0) << "replays of the last level must go on paying stars";
    const auto top = static_cast<int32_t>(global->levels_stars.size());
    while (global->GetTargetLevel(stars) < top) {
        cash += last->cash_reward;
        stars += last->star_reward;
        cash_at_level.try_emplace(global->GetTargetLevel(stars), cash);
    }
    for (const ShopData* item : ShopData::GetAll()) {
        SCOPED_TRACE(item->item_id);
        const int32_t opens = std::max(item->level_required, on_the_map);
        ASSERT_NE(cash_at_level.lower_bound(opens), cash_at_level.end())
            << "its player level is never reached";
        const auto next = cash_at_level.upper_bound(opens);
        EXPECT_LE(item->cost, next == cash_at_level.end() ? cash : next->second);
        EXPECT_GT(item->cost, 0);
    }
}

// Pay follows the campaign: a level pays at least what every earlier level
// without a helicopter paid, and one with a helicopter at least what every
// earlier level paid, so the harder chase is never the poorer one; loot is
// worth more (never less) as the campaign goes on.
TEST_F(CampaignTest, LaterAndHarderLevelsPayMore) {
    int32_t best = 0, best_plain = 0;
    float loot = 0.0f;
    for (const LevelData* level : CampaignOrder()) {
        SCOPED_TRACE(level->level_id);
        EXPECT_GE(level->cash_reward, level->helicopter_on ? best : best_plain);
        EXPECT_GE(level->loot_multiplier, loot);
        best = std::max(best, level->cash_reward);
        if (!level->helicopter_on) {
            best_plain = std::max(best_plain, level->cash_reward);
        }
        loot = level->loot_multiplier;
    }
    EXPECT_GT(loot, 1.0f) << "the last levels' loot is worth more than the first's";
}

// Something opens at every player level of the table: a location or a shop
// item (an outfit, a furnishing, an ability); a level-up is never empty.
TEST_F(CampaignTest, EveryPlayerLevelOpensSomething) {
    std::set<int32_t> opening;
    for (const LocationData* location : locations) {
        opening.insert(location->player_level_required);
    }
    for (const ShopData* item : ShopData::GetAll()) {
        opening.insert(item->level_required);
    }
    const auto top = static_cast<int32_t>(global->levels_stars.size());
    for (int32_t level = global->GetTargetLevel(0) + 1; level <= top; ++level) {
        EXPECT_TRUE(opening.contains(level)) << "player level " << level << " opens nothing";
    }
}

// Stars bought in the shop never come cheaper than stars won: every item's
// cash per star (its first purchase; later ones cost the same or more) is at
// least what an escape pays per star when it opens, so the shop cannot
// outrun the map. And a repeated purchase never gets cheaper.
TEST_F(CampaignTest, TheShopNeverSellsStarsCheaperThanEscapesWinThem) {
    std::map<int32_t, float> cash_per_star; // at each player level, first reached
    int32_t stars = 0;
    for (const LevelData* level : CampaignOrder()) {
        const int32_t at = global->GetTargetLevel(stars);
        if (level->star_reward > 0) {
            cash_per_star.try_emplace(at, static_cast<float>(level->cash_reward) /
                                              static_cast<float>(level->star_reward));
        }
        stars += level->star_reward;
    }
    for (const ShopData* item : ShopData::GetAll()) {
        SCOPED_TRACE(item->item_id);
        EXPECT_GE(item->cost_step, 0);
        if (item->renown <= 0) {
            continue;
        }
        auto pace = cash_per_star.upper_bound(item->level_required);
        pace = pace == cash_per_star.begin() ? pace : std::prev(pace);
        EXPECT_GE(static_cast<float>(item->cost) / static_cast<float>(item->renown), pace->second);
    }
}

} // namespace
} // namespace game::testing
