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
// done).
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

} // namespace
} // namespace game::testing
