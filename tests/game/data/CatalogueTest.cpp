/*
 * Checks the data catalogues: abilities, levels, locations, shop items and the global settings.
 * Some tests load the game's own content and expect no problems and shared objects behind the
 * references; others write broken or tiny assets and expect reports and defaults. The plain TEST
 * cases build data objects in memory and probe the arithmetic and lookups at their limits, with no
 * files involved. The catalogues are reached through static getters, so the fixture clears
 * AssetStore around each of its tests.
 */
#include "engine/core/World.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/PlayerData.h"
#include "game/data/ShopData.h"
#include "game/data/TheData.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <utility>

namespace {

using namespace game;

class CatalogueTest : public testing::Test {
protected:
    // Tests start out on the game's own content. One that writes its own assets must call
    // UseOwnAssets before its first Load, or it reads the shipped files instead.
    CatalogueTest() {
        AssetStore::Clear();
        AssetStore::SetRoot(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets");
    }
    ~CatalogueTest() override {
        AssetStore::Clear();
        AssetStore::SetRoot("content/assets");
    }

    // An asset folder of our own under the test's data folder.
    void Write(const std::string& rel, const std::string& json) {
        // Here the path carries its own folder and extension, since these tests write several
        // kinds of asset.
        const auto path = services.data_folder.Path() / "assets" / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }
    void UseOwnAssets() { AssetStore::SetRoot(services.data_folder.Path() / "assets"); }

    // The file is matched by part of its name but the field exactly. An empty field therefore
    // finds only a problem that names no field, such as a file that cannot be parsed.
    bool Reported(const std::string& file_part, const std::string& field) const {
        for (const auto& p : AssetStore::Problems()) {
            if (p.file.find(file_part) != std::string::npos && p.field == field) {
                return true;
            }
        }
        return false;
    }

    // Built before the fixture's constructor body and destroyed after its destructor body, so the
    // data folder path can be used in both.
    engine::ScopedTestServices services;
};

TEST_F(CatalogueTest, GameContentLoadsCleanAndReferencesAreTheCatalogueObjects) {
    TheData the_data;
    // No World owns this component, so the test calls Awake itself, and sets data first so that
    // Awake finds it.
    the_data.data = GlobalData::Asset();
    the_data.Awake();
    for (const auto& p : AssetStore::Problems()) {
        // ADD_FAILURE does not stop the test, so one run lists the problems of the whole content
        // rather than just the first.
        ADD_FAILURE() << p.Text();
    }
    ASSERT_NE(GlobalData::Get(), nullptr);
    EXPECT_EQ(TheData::Get(), &the_data);

    const auto& intro = GlobalData::Get()->intro_levels;
    ASSERT_GE(intro.size(), 2u);
    // Pointers are compared, not ids: a reference must lead to the very object the catalogue hands
    // out, not to a copy.
    EXPECT_EQ(intro[0], LevelData::Get("intro_1"));
    EXPECT_TRUE(intro[0]->scene_puzzle.empty()) << "the first level has no heist";
    EXPECT_EQ(GlobalData::Get()->levels_stars.front(), 0);

    const LocationData* city = LocationData::Get("city");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->GetLevel(0), LevelData::Get("city_1"));
    const ShopData* crate = ShopData::Get("tnt_upgrade");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->ability, AbilityData::Get(AbilityType::Tnt));
    EXPECT_NE(LevelData::Get("intro_2")->ability_choices.at(0), nullptr);
    EXPECT_NE(GameData::Asset("run"), nullptr);

    // A later scene's TheData reloads without duplicating or replacing.
    const auto levels = LevelData::GetAll();
    // levels above is a copy taken before this second Awake, so the comparison after it would show
    // an added, lost or replaced entry.
    TheData second;
    second.data = GlobalData::Asset();
    second.Awake();
    EXPECT_EQ(LevelData::GetAll(), levels);
    EXPECT_EQ(LevelData::Get("nope"), nullptr);
    // 999 is cast to a type with no ability behind it; the lookup must answer null, as it does for
    // an unknown level id.
    EXPECT_EQ(AbilityData::Get(static_cast<AbilityType>(999)), nullptr);
}

TEST_F(CatalogueTest, GlobalDataOutlivesTheSceneThatRegisteredIt) {
    const GlobalData* global = nullptr;
    {
        // The inner block ends the World and with it the TheData component. Its getter must then
        // give null, while the GlobalData pointer taken inside stays the registered one.
        engine::World scene;
        auto* the_data = scene.CreateObject("data")->AddComponent<TheData>();
        the_data->data = GlobalData::Asset();
        EXPECT_EQ(TheData::Get(), the_data);
        global = GlobalData::Get();
        ASSERT_NE(global, nullptr);
    }
    EXPECT_EQ(TheData::Get(), nullptr);
    EXPECT_EQ(GlobalData::Get(), global);
    EXPECT_NE(LevelData::Get("intro_1"), nullptr);
}

// The same number is read as a level by the first two methods and as a star count by the third.
// With {0, 3, 8}, level 2 has 3 as its current threshold and 8 as its next, and 3 stars reach
// level 2 because two entries are at or below 3. Past the table the threshold is 9999999; at level
// 0 and below both thresholds are 0.
TEST(GlobalDataTest, StarThresholds) {
    GlobalData g;
    g.levels_stars = {0, 3, 8};
    struct Case {
        int32_t in, current, next, target;
    };
    // GetCurrentLevelStars(level), GetNextLevelStars(level), GetTargetLevel(stars = in)
    const Case cases[] = {
        {-1, 0, 0, 0},
        {0, 0, 0, 1},
        {1, 0, 3, 1},
        {2, 3, 8, 1},
        {3, 8, 9999999, 2},
        {4, 9999999, 9999999, 2},
        {7, 9999999, 9999999, 2},
        {8, 9999999, 9999999, 3},
        {1000, 9999999, 9999999, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(g.GetCurrentLevelStars(c.in), c.current);
        EXPECT_EQ(g.GetNextLevelStars(c.in), c.next);
        EXPECT_EQ(g.GetTargetLevel(c.in), c.target);
    }
    // With 0 stars the 5 is not met but the 0 after it is, giving 1. A count that stopped at the
    // first unmet entry would give 0.
    g.levels_stars = {5, 0}; // every entry counts, in any order
    EXPECT_EQ(g.GetTargetLevel(0), 1);

    // The last level of the table has no threshold ahead; a level above the
    // table (a repaired profile) is past the top too.
    g.levels_stars = {0, 3, 8};
    // The table has three entries, so level 3 is the first with nothing ahead.
    for (const auto& [level, top] : {std::pair(0, false), std::pair(1, false), std::pair(2, false),
                                     std::pair(3, true), std::pair(9, true)}) {
        EXPECT_EQ(g.IsTopLevel(level), top) << level;
    }
}

// A pile's price climbs with each purchase made, and a long-lived profile's
// price never wraps round to a bargain.
TEST(ShopDataTest, ThePriceClimbsWithEachPurchaseAndNeverWraps) {
    ShopData bars;
    bars.item_id = "bars";
    bars.cost = 4000;
    bars.cost_step = 2000;
    PlayerData p;
    // Purchases are kept behind the shop_purchases pointer, so FixData runs before one is
    // recorded.
    p.FixData();
    // Without a profile there are no purchases to count, so the base price holds.
    EXPECT_EQ(bars.PriceFor(nullptr), 4000);
    EXPECT_EQ(bars.PriceFor(&p), 4000);
    p.AddPurchase("bars");
    p.AddPurchase("bars");
    // Two purchases at a step of 2000 on top of 4000 make 8000.
    EXPECT_EQ(bars.PriceFor(&p), 8000);
    // 2000000 steps of 2000 come to four thousand million, beyond what int32_t holds, so the price
    // must stop at the maximum.
    p.shop_purchases->Set("bars", 2000000);
    EXPECT_EQ(bars.PriceFor(&p), std::numeric_limits<int32_t>::max());
    p.shop_purchases->Set("bars", -5); // a hand-edited count buys nothing cheaper
    EXPECT_EQ(bars.PriceFor(&p), 4000);
}

// The robber wears the dearest outfit owned, whatever the order of buying or
// of the files; an item without nine colour values is no outfit.
TEST_F(CatalogueTest, TheDearestOutfitOwnedIsWornAndABrokenOneIsReported) {
    // The prices are set against the other rules: the dearest item, at 5000, has a broken outfit,
    // and the cheapest, at 50, is bought last. Only a choice by price among whole outfits ends at
    // gold.
    Write("ShopItems/a_gold.json", R"({"item_id": "gold", "title": "Gold", "cost": 900,
                                       "outfit": [250,200,40, 150,100,20, 60,45,20]})");
    Write("ShopItems/b_red.json", R"({"item_id": "red", "title": "Red", "cost": 100,
                                      "outfit": [220,60,50, 250,240,220, 40,40,50]})");
    Write("ShopItems/c_short.json", R"({"item_id": "short", "title": "Short", "cost": 5000,
                                        "outfit": [1, 2, 3]})");
    Write("ShopItems/d_bright.json", R"({"item_id": "bright", "title": "Bright", "cost": 50,
                                         "outfit": [0,0,0, 0,0,0, 0,0,300], "cost_step": -1})");
    UseOwnAssets();
    ShopData::Load("ShopItems");
    EXPECT_TRUE(Reported("c_short.json", "outfit"));
    EXPECT_TRUE(Reported("d_bright.json", "outfit[8]"));
    EXPECT_TRUE(Reported("d_bright.json", "cost_step"));
    // The item itself stays in the catalogue despite its report; it merely does not count as an
    // outfit.
    EXPECT_FALSE(ShopData::Get("short")->IsOutfit());

    PlayerData p;
    p.FixData();
    EXPECT_EQ(ShopData::WornOutfit(&p), nullptr) << "the prison stripes until one is bought";
    p.AddPurchase("red");
    EXPECT_EQ(ShopData::WornOutfit(&p), ShopData::Get("red"));
    p.AddPurchase("short");
    p.AddPurchase("gold");
    p.AddPurchase("bright");
    // Four items are owned by now. The short one is passed over although it costs most, and the
    // later purchase of bright does not displace gold.
    EXPECT_EQ(ShopData::WornOutfit(&p), ShopData::Get("gold"));
    EXPECT_EQ(ShopData::WornOutfit(nullptr), nullptr);
}

TEST(LevelDataTest, LootCashFollowsTheMultiplierAndNeverGoesNegativeOrWraps) {
    LevelData level;
    struct Case {
        float multiplier;
        int32_t base, paid;
    };
    // 25 at 1.5 is 37.5 and pays 38. The last two rows need care before the conversion to int32_t:
    // NaN fails ordinary comparisons, and converting a float outside the integer's range is
    // undefined in C++, so they must be settled as 0 and the maximum first.
    const Case cases[] = {
        {1.0f, 50, 50},
        {2.5f, 50, 125},
        {1.5f, 25, 38}, // rounded, not cut
        {0.0f, 75, 0},
        {-3.0f, 75, 0},
        {std::numeric_limits<float>::quiet_NaN(), 75, 0},
        {1e30f, 75, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        level.loot_multiplier = c.multiplier;
        EXPECT_EQ(level.LootCash(c.base), c.paid);
    }
}

TEST(LocationDataTest, LevelLookupsAndClamping) {
    LevelData a, b, c, d;
    a.level_id = "a";
    b.level_id = "b";
    c.level_id = "c";
    d.level_id = "d";
    LocationData four;
    four.levels = {&a, &b, &c, &d};
    EXPECT_EQ(four.GetLevelIndex("c"), 2);
    // An unknown id gives 0, the same answer as for the first level, so the index alone does not
    // prove that the level belongs here.
    EXPECT_EQ(four.GetLevelIndex("zz"), 0);
    // Indexes are drawn into 0 to 3: -2 becomes 0 and 7 becomes 3.
    EXPECT_EQ(four.GetClosestAvailableLevel(-2), 0);
    EXPECT_EQ(four.GetClosestAvailableLevel(3), 3);
    EXPECT_EQ(four.GetClosestAvailableLevel(7), 3);
    EXPECT_EQ(four.GetLevel(3), &d);
    EXPECT_EQ(four.GetLevel(4), nullptr);
    EXPECT_EQ(four.GetLevel(-1), nullptr);
    EXPECT_FALSE(four.HasLevel(4));
    // A location with no requirement set opens at 1, not at 0.
    EXPECT_TRUE(four.IsUnlocked(1));
    EXPECT_FALSE(four.IsUnlocked(0));

    LocationData none;
    // With no levels the last index is -1, so 5 is drawn down to it, while a negative input still
    // gives 0. Neither leads to a level, so the result must be checked before use.
    EXPECT_EQ(none.GetClosestAvailableLevel(5), -1);
    EXPECT_EQ(none.GetClosestAvailableLevel(-1), 0);

    LevelData level;
    // A level that sets no bans allows these abilities, None included.
    for (AbilityType t : {AbilityType::None, AbilityType::Tnt, AbilityType::StarLoot}) {
        EXPECT_FALSE(level.IsBanned(t));
    }
}

TEST_F(CatalogueTest, BrokenAssetsAreReportedWithFileAndFieldAndLeftAtDefaults) {
    // The files carry one or two faults apart from each other: a text where a number belongs, an
    // unknown type, a reference to no file, an unknown key, a repeated id, a missing id and JSON
    // that breaks off. Loading must carry on past them.
    Write("Abilities/tnt.json", R"({"type": "Tnt", "title": "Dynamite", "cooldown": "soon"})");
    Write("Abilities/weird.json", R"({"type": "Laser", "title": "Laser"})");
    Write("Levels/a.json", R"({"level_id": "same", "scene": "S", "title": "First",
                               "ability_choices": ["tnt", "ghost"], "colour": 3})");
    Write("Levels/b.json", R"({"level_id": "same", "scene": "S", "title": "Second"})");
    Write("Levels/c.json", R"({"scene": "S", "title": "No id"})");
    Write("Levels/d.json", R"({"level_id": )");
    Write("Locations/town.json",
          R"({"location_id": "town", "title": "Town", "levels": ["a", "", "missing"]})");
    UseOwnAssets();

    // Levels are loaded before the abilities they name, yet the choice checked below is the
    // catalogue's own Tnt object, so references do not depend on the order of these calls.
    LevelData::Load("Levels");
    LocationData::Load("Locations");
    AbilityData::Load("Abilities");

    EXPECT_TRUE(Reported("tnt.json", "cooldown"));
    EXPECT_TRUE(Reported("weird.json", "type"));
    EXPECT_TRUE(Reported("a.json", "ability_choices[1]"));
    EXPECT_TRUE(Reported("a.json", "colour"));
    EXPECT_TRUE(Reported("c.json", "level_id"));
    // JSON that cannot be parsed has no field to blame, hence the empty name.
    EXPECT_TRUE(Reported("d.json", ""));
    EXPECT_TRUE(Reported("town.json", "levels[1]"));
    EXPECT_TRUE(Reported("town.json", "levels[2]"));
    EXPECT_FALSE(services.log.lines.empty());

    // The unreadable "soon" leaves the cooldown at its default of 5, and the ability is still
    // usable.
    EXPECT_EQ(AbilityData::Get(AbilityType::Tnt)->cooldown, 5.0f);
    // Four level files were written and three levels count.
    EXPECT_EQ(LevelData::GetAll().size(), 3u);
    EXPECT_EQ(LevelData::Get("same")->title, "First") << "the first of two equal ids wins";
    const LevelData* a = LevelData::Get("same");
    // The unresolved "ghost" stays as a null entry, so positions still match the file. Code
    // walking the choices has to expect null.
    ASSERT_EQ(a->ability_choices.size(), 2u);
    EXPECT_EQ(a->ability_choices[0], AbilityData::Get(AbilityType::Tnt));
    EXPECT_EQ(a->ability_choices[1], nullptr);
    const LocationData* town = LocationData::Get("town");
    ASSERT_EQ(town->levels.size(), 3u);
    // Locations name levels by file, not by id: "a" leads to the level whose id is "same".
    EXPECT_EQ(town->GetLevel(0), a);
    EXPECT_FALSE(town->HasLevel(1)) << "an empty entry keeps its place";
    EXPECT_EQ(town->GetLevelIndex("same"), 0);
}

} // namespace
