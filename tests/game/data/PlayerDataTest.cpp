/*
 * Checks the rules of a player profile: starting values, cash, stars and abilities, progress that
 * keeps the best result, starting over, and loading and saving. Most tests use a PlayerData of
 * their own, while the load and save tests use the static profile and SaveSystem, which the
 * fixture resets around every test. Ability details and star thresholds come from the game's real
 * content, and a test clock makes time stamps comparable.
 */
#include "game/data/PlayerData.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/GlobalData.h"
#include "game/data/SaveSystem.h"
#include "game/data/TheData.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace game;

class PlayerDataTest : public testing::Test {
protected:
    // The order matters: the clock is set before any profile takes a stamp, and the asset root
    // before GlobalData::Asset() reads from it.
    PlayerDataTest() {
        services.clock.Set(engine::DateTime::FromCivil(2026, 5, 4, 12, 0, 0));
        SaveSystem::Reset();
        PlayerData::player_data.reset();
        AssetStore::Clear();
        AssetStore::SetRoot(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets");
        the_data.data = GlobalData::Asset();
        the_data.Awake();
    }
    // The static profile and the stores outlive the fixture, so they are emptied here, before the
    // members below are destroyed.
    ~PlayerDataTest() override {
        SaveSystem::Reset();
        PlayerData::player_data.reset();
        AssetStore::Clear();
        AssetStore::SetRoot("content/assets");
    }

    // Declared before the_data, so the services are built first and destroyed last.
    engine::ScopedTestServices services;
    TheData the_data;
};

TEST_F(PlayerDataTest, ANewProfile) {
    const PlayerData p;
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.player_level, 1);
    EXPECT_EQ(p.cash, 0);
    EXPECT_EQ(p.star, 0);
    EXPECT_TRUE(p.audio_on);
    EXPECT_TRUE(p.vibration_on);
    EXPECT_FALSE(p.reached_map);
    EXPECT_TRUE(p.IsVersionOk());
    // Both stamps come from the test clock, which moves only when a test advances it, so exact
    // equality can be expected.
    EXPECT_EQ(p.last_save, services.clock.Now());
    EXPECT_EQ(p.last_reward, services.clock.Now());
    // The maps are held by pointer and may be null in a stored profile. A new one must have all
    // four, empty.
    ASSERT_TRUE(p.abilities && p.levels_score && p.locations_progress && p.shop_purchases);
    EXPECT_TRUE(p.abilities->empty() && p.levels_score->empty());
}

TEST_F(PlayerDataTest, LootAbilitiesPayAtOnceAndLevelsAreNotCapped) {
    PlayerData p;
    p.AddAbility(AbilityType::CashLoot);
    // Each CashLoot pays 1000 on the spot and also raises the ability's own level by one.
    EXPECT_EQ(p.cash, 1000);
    EXPECT_EQ(p.GetAbilityLevel(AbilityType::CashLoot), 1);
    p.AddAbility(AbilityType::CashLoot);
    EXPECT_EQ(p.cash, 2000);
    EXPECT_EQ(p.GetAbilityLevel(AbilityType::CashLoot), 2);

    p.AddAbility(AbilityType::StarLoot);
    EXPECT_EQ(p.star, 2);
    EXPECT_EQ(p.player_level, 1) << "adding stars leaves the level-up to the caller";

    // Makes sure that the content's limit really is 1, so the second Bomb below goes past it.
    ASSERT_EQ(AbilityData::Get(AbilityType::Bomb)->level_max, 1);
    p.AddAbility(AbilityType::Bomb);
    p.AddAbility(AbilityType::Bomb);
    EXPECT_EQ(p.GetAbilityLevel(AbilityType::Bomb), 2);
    EXPECT_TRUE(p.HasAbility(AbilityType::Bomb));

    p.RemoveAbility(AbilityType::Bomb);
    // Removing an ability the player does not own changes nothing, and its level reads 0.
    p.RemoveAbility(AbilityType::Dodge);
    EXPECT_FALSE(p.HasAbility(AbilityType::Bomb));
    EXPECT_EQ(p.GetAbilityLevel(AbilityType::Dodge), 0);
}

TEST_F(PlayerDataTest, CountersSaturateInsteadOfWrapping) {
    PlayerData p;
    // Only 10 below the limit, so a payment of 1000 must stop at the maximum instead of turning
    // negative. The same holds downwards: the minimum plus 1, less 100, stays at the minimum.
    p.cash = std::numeric_limits<int32_t>::max() - 10;
    p.AddAbility(AbilityType::CashLoot);
    EXPECT_EQ(p.cash, std::numeric_limits<int32_t>::max());
    p.star = std::numeric_limits<int32_t>::max();
    p.AddStars(5);
    EXPECT_EQ(p.star, std::numeric_limits<int32_t>::max());
    p.cash = std::numeric_limits<int32_t>::min() + 1;
    p.AddCash(-100);
    EXPECT_EQ(p.cash, std::numeric_limits<int32_t>::min());
    // Set directly, since AddPurchase goes up one at a time and could not get here in reasonable
    // time.
    p.GetShopPurchases().Set("sofa", std::numeric_limits<int32_t>::max());
    p.AddPurchase("sofa");
    EXPECT_EQ(p.GetPurchaseLevel("sofa"), std::numeric_limits<int32_t>::max());
}

TEST_F(PlayerDataTest, ProgressKeepsTheBestAndTheLevelNeverDrops) {
    PlayerData p;
    p.SetLevelScore("city_1", 5);
    p.SetLevelScore("city_1", 3);
    EXPECT_EQ(p.GetLevelScore("city_1"), 5);
    p.SetLocationProgress("city", 2);
    p.SetLocationProgress("city", 1);
    EXPECT_EQ(p.GetLocationProgress("city"), 2);
    EXPECT_EQ(p.GetLevelScore("nowhere"), 0);
    p.AddPurchase("sofa");
    p.AddPurchase("sofa");
    EXPECT_EQ(p.GetPurchaseLevel("sofa"), 2);
    EXPECT_FALSE(p.HasPurchase("big_tv"));

    // The content's table is 0, 3, 8, ...: 8 stars reach level 3.
    p.star = 8;
    p.CheckLevelUp();
    EXPECT_EQ(p.player_level, 3);
    // Three stars are worth only level 2, so a plain recalculation would lower this player from 4.
    p.player_level = 4;
    p.star = 3;
    p.CheckLevelUp();
    EXPECT_EQ(p.player_level, 4);
}

TEST_F(PlayerDataTest, NewGameResetsProgressButNotTheVisitsOrStamp) {
    PlayerData p;
    p.reached_map = true;
    p.reached_mansion = true;
    p.cash = 50;
    p.level = 4;
    p.player_level = 3;
    p.audio_on = false;
    p.version = "0.10";
    p.AddAbility(AbilityType::Tnt);
    // Taken before the clock moves on an hour, so a stamp left alone can be told from one that was
    // renewed: last_save stays, last_reward becomes the new time.
    const auto stamp = p.last_save;
    services.clock.Advance(3600);
    p.NewGame();
    EXPECT_TRUE(p.reached_map);
    EXPECT_TRUE(p.reached_mansion);
    EXPECT_EQ(p.version, "0.10");
    EXPECT_EQ(p.last_save, stamp);
    EXPECT_EQ(p.last_reward, services.clock.Now());
    EXPECT_EQ(p.cash, 0);
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.player_level, 1);
    EXPECT_TRUE(p.audio_on);
    EXPECT_TRUE(p.abilities->empty());
}

TEST_F(PlayerDataTest, SelectorCountSkipsUnownedAndUnknownAbilities) {
    PlayerData p;
    ASSERT_TRUE(AbilityData::Get(AbilityType::Tnt)->selector_ability);
    ASSERT_FALSE(AbilityData::Get(AbilityType::RunFast)->selector_ability);
    p.AddAbility(AbilityType::Tnt);
    p.AddAbility(AbilityType::Donut);
    p.AddAbility(AbilityType::RunFast);
    // An entry at level 0 counts as not owned, and 999 has no AbilityData, so its lookup gives
    // null and must be skipped. With RunFast not a selector ability, Tnt and Donut remain: 2.
    p.GetAbilities().Set(AbilityType::Bomb, 0);
    p.GetAbilities().Set(static_cast<AbilityType>(999), 3);
    EXPECT_EQ(p.CountSelectorAbilities(), 2);
}

// The ability panel walks the map in its enumeration order, which is the
// stored order: a new entry takes the place of the one removed last.
TEST_F(PlayerDataTest, AbilityOrderReusesTheLastFreedPlace) {
    PlayerData p;
    for (auto t : {AbilityType::Tnt, AbilityType::Donut, AbilityType::Barrel}) {
        p.AddAbility(t);
    }
    // Frees the first of three places. Bomb takes it, and Molotov, finding none free, goes to the
    // end.
    p.RemoveAbility(AbilityType::Tnt);
    p.AddAbility(AbilityType::Bomb);
    p.AddAbility(AbilityType::Molotov);
    std::vector<AbilityType> order;
    for (const auto& e : p.GetAbilities()) {
        order.push_back(e.key);
    }
    EXPECT_EQ(order, (std::vector<AbilityType>{AbilityType::Bomb, AbilityType::Donut,
                                               AbilityType::Barrel, AbilityType::Molotov}));
}

TEST_F(PlayerDataTest, LoadTakesTheStoredProfileOnceAndRepairsMissingMaps) {
    PlayerData::Load();
    PlayerData* first = PlayerData::Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->cash, 0) << "no file: a fresh profile";
    // Marks the profile: if the second Load replaced it, the 77 would be lost.
    first->cash = 77;
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Get(), first);
    EXPECT_EQ(PlayerData::Get()->cash, 77);

    // A stored profile without some maps (an older release) gets empty ones.
    SaveSystem::Reset();
    // Load keeps a profile that is already there, so the static pointer must be dropped as well as
    // the store.
    PlayerData::player_data.reset();
    // Blank builds a profile without its maps, which the default constructor would have filled in.
    auto old = std::make_shared<PlayerData>(PlayerData::Blank{});
    old->version = "0.10";
    old->cash = 1234;
    SaveSystem::Save("player", old);
    // Forgets the store in memory, so the next Load has to read what was saved.
    SaveSystem::Reset();
    PlayerData::Load();
    ASSERT_NE(PlayerData::Get(), nullptr);
    EXPECT_EQ(PlayerData::Get()->cash, 1234);
    EXPECT_FALSE(PlayerData::Get()->IsVersionOk());
    EXPECT_TRUE(PlayerData::Get()->abilities && PlayerData::Get()->shop_purchases &&
                PlayerData::Get()->levels_score && PlayerData::Get()->locations_progress);
    // The slot and the store hold the same object.
    EXPECT_EQ(SaveSystem::Load("player").get(), PlayerData::Get());
}

TEST_F(PlayerDataTest, SaveStampsTheProfileAndStoresTheSlot) {
    PlayerData::Load();
    PlayerData& p = *PlayerData::Get();
    // An old version and a moved clock make sure that Save itself writes both new values.
    p.version = "0.11";
    services.clock.Advance(90);
    p.Save();
    EXPECT_EQ(p.version, "0.12");
    EXPECT_EQ(p.last_save, services.clock.Now());
    SaveSystem::Reset();
    const auto stored = SaveSystem::Load("player");
    ASSERT_NE(stored, nullptr);
    // Compares contents: after the reset the stored profile is a separate object read back from
    // the save.
    EXPECT_EQ(*stored, p);
}

} // namespace
