/*
 * Loads the JSON catalogues for levels, locations, abilities, shop items and global data, then
 * checks that ids resolve to shared objects and that bad input is reported instead of stopping the
 * load. The fixture's tests go through the process-wide AssetStore: the root is set, assets are
 * loaded, then the catalogues and the problem list are read. The GlobalData and LocationData tests
 * build their objects by hand and check lookups and limits without touching files.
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
#include "game/data/ShopData.h"
#include "game/data/TheData.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace game;

class CatalogueTest : public testing::Test {
protected:
    // The store is static state shared by the whole process, so a test first drops what an earlier
    // one loaded, then points the root at the game's real content.
    CatalogueTest() {
        AssetStore::Clear();
        AssetStore::SetRoot(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets");
    }
    // This body runs before the services member is destroyed, so the store is emptied while the
    // test services still exist.
    ~CatalogueTest() override {
        AssetStore::Clear();
        AssetStore::SetRoot("content/assets");
    }

    // An asset folder of our own under the test's data folder.
    void Write(const std::string& rel, const std::string& json) {
        // The same "assets" folder must be named here and in UseOwnAssets, or the written files
        // would not be found. An output stream does not create folders, hence the next step.
        const auto path = services.data_folder.Path() / "assets" / rel;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded right after.
        std::ofstream(path) << json;
    }
    // Only moves the root. Call it before the first load, while the store is still empty from the
    // constructor.
    void UseOwnAssets() { AssetStore::SetRoot(services.data_folder.Path() / "assets"); }

    // The file is matched by part of its path, the field exactly. An empty field therefore matches
    // only a problem that names no field, such as a file that cannot be parsed.
    bool Reported(const std::string& file_part, const std::string& field) const {
        for (const auto& p : AssetStore::Problems()) {
            if (p.file.find(file_part) != std::string::npos && p.field == field) {
                return true;
            }
        }
        return false;
    }

    engine::ScopedTestServices services;
};

TEST_F(CatalogueTest, GameContentLoadsCleanAndReferencesAreTheCatalogueObjects) {
    // This object belongs to no World, so the test sets its data and calls Awake itself, in that
    // order.
    TheData the_data;
    the_data.data = GlobalData::Asset();
    the_data.Awake();
    // Each problem becomes a failure of its own without ending the test, so one run lists every
    // broken field in the content.
    for (const auto& p : AssetStore::Problems()) {
        ADD_FAILURE() << p.Text();
    }
    ASSERT_NE(GlobalData::Get(), nullptr);
    EXPECT_EQ(TheData::Get(), &the_data);

    const auto& intro = GlobalData::Get()->intro_levels;
    ASSERT_GE(intro.size(), 2u);
    // Pointers are compared, not contents: a reference in one asset must lead to the very object
    // the catalogue hands out.
    EXPECT_EQ(intro[0], LevelData::Get("intro_1"));
    EXPECT_TRUE(intro[0]->scene_puzzle.empty()) << "the first level has no heist";
    EXPECT_EQ(GlobalData::Get()->levels_stars.front(), 0);

    const LocationData* city = LocationData::Get("city");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->GetLevel(0), LevelData::Get("city_1"));
    const ShopData* crate = ShopData::Get("tnt_upgrade");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->ability, AbilityData::Get(AbilityType::Tnt));
    // at() throws when the list is empty, where an index would read past the end.
    EXPECT_NE(LevelData::Get("intro_2")->ability_choices.at(0), nullptr);
    EXPECT_NE(GameData::Asset("run"), nullptr);

    // A later scene's TheData reloads without duplicating or replacing.
    const auto levels = LevelData::GetAll();
    TheData second;
    second.data = GlobalData::Asset();
    second.Awake();
    // These are lists of pointers, so equality means the same objects in the same order, not just
    // equal levels.
    EXPECT_EQ(LevelData::GetAll(), levels);
    EXPECT_EQ(LevelData::Get("nope"), nullptr);
    EXPECT_EQ(AbilityData::Get(static_cast<AbilityType>(999)), nullptr);
}

TEST_F(CatalogueTest, GlobalDataOutlivesTheSceneThatRegisteredIt) {
    const GlobalData* global = nullptr;
    {
        // The inner scope destroys the World and its TheData at the closing brace. After that
        // TheData::Get() is null, while GlobalData::Get() must still return the address saved
        // here.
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

TEST(GlobalDataTest, StarThresholds) {
    GlobalData g;
    // For level n the current threshold is entry n - 1 and the next is entry n: level 2 gives 3
    // and 8. Below the table the answer is 0, past its end 9999999. The target level is the number
    // of entries not above the stars, so 7 stars give 2 and 8 give 3.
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
        // All rows share the same three checks, so the trace tells which input failed.
        SCOPED_TRACE(c.in);
        EXPECT_EQ(g.GetCurrentLevelStars(c.in), c.current);
        EXPECT_EQ(g.GetNextLevelStars(c.in), c.next);
        EXPECT_EQ(g.GetTargetLevel(c.in), c.target);
    }
    g.levels_stars = {5, 0}; // every entry counts, in any order
    // With 0 stars the 5 is not reached but the 0 is, giving 1. A search that stopped at the first
    // unreached entry would give 0.
    EXPECT_EQ(g.GetTargetLevel(0), 1);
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
    // An unknown id also gives 0, so the result alone does not tell it from the first level.
    EXPECT_EQ(four.GetLevelIndex("zz"), 0);
    EXPECT_EQ(four.GetClosestAvailableLevel(-2), 0);
    EXPECT_EQ(four.GetClosestAvailableLevel(3), 3);
    EXPECT_EQ(four.GetClosestAvailableLevel(7), 3);
    EXPECT_EQ(four.GetLevel(3), &d);
    EXPECT_EQ(four.GetLevel(4), nullptr);
    EXPECT_EQ(four.GetLevel(-1), nullptr);
    EXPECT_FALSE(four.HasLevel(4));
    EXPECT_TRUE(four.IsUnlocked(1));
    EXPECT_FALSE(four.IsUnlocked(0));

    LocationData none;
    // A location without levels has last index -1, and that is what a too-high level is clamped
    // to. A negative level still gives 0, so callers must be ready for -1.
    EXPECT_EQ(none.GetClosestAvailableLevel(5), -1);
    EXPECT_EQ(none.GetClosestAvailableLevel(-1), 0);

    LevelData level;
    for (AbilityType t : {AbilityType::None, AbilityType::Tnt, AbilityType::StarLoot}) {
        EXPECT_FALSE(level.IsBanned(t));
    }
}

TEST_F(CatalogueTest, BrokenAssetsAreReportedWithFileAndFieldAndLeftAtDefaults) {
    Write("Abilities/tnt.json", R"({"type": "Tnt", "title": "Dynamite", "cooldown": "soon"})");
    Write("Abilities/weird.json", R"({"type": "Laser", "title": "Laser"})");
    Write("Levels/a.json", R"({"level_id": "same", "scene": "S", "title": "First",
                               "ability_choices": ["tnt", "ghost"], "colour": 3})");
    Write("Levels/b.json", R"({"level_id": "same", "scene": "S", "title": "Second"})");
    Write("Levels/c.json", R"({"scene": "S", "title": "No id"})");
    Write("Levels/d.json", R"({"level_id": )");
    // References name the asset's file, not its id: "a" means a.json, whose level_id is "same".
    // The same goes for "tnt" in the ability choices above.
    Write("Locations/town.json",
          R"({"location_id": "town", "title": "Town", "levels": ["a", "", "missing"]})");
    UseOwnAssets();

    // Levels are loaded before abilities although a.json refers to one. The reference must still
    // end at the object that AbilityData::Get returns later.
    LevelData::Load("Levels");
    LocationData::Load("Locations");
    AbilityData::Load("Abilities");

    EXPECT_TRUE(Reported("tnt.json", "cooldown"));
    EXPECT_TRUE(Reported("weird.json", "type"));
    EXPECT_TRUE(Reported("a.json", "ability_choices[1]"));
    EXPECT_TRUE(Reported("a.json", "colour"));
    EXPECT_TRUE(Reported("c.json", "level_id"));
    // Truncated JSON has no field to blame, so the problem carries the file and an empty field.
    EXPECT_TRUE(Reported("d.json", ""));
    EXPECT_TRUE(Reported("town.json", "levels[1]"));
    EXPECT_TRUE(Reported("town.json", "levels[2]"));
    EXPECT_FALSE(services.log.lines.empty());

    // The bad cooldown costs only that field: the ability is still registered and keeps the
    // default of 5.
    EXPECT_EQ(AbilityData::Get(AbilityType::Tnt)->cooldown, 5.0f);
    EXPECT_EQ(LevelData::GetAll().size(), 3u);
    EXPECT_EQ(LevelData::Get("same")->title, "First") << "the first of two equal ids wins";
    const LevelData* a = LevelData::Get("same");
    ASSERT_EQ(a->ability_choices.size(), 2u);
    EXPECT_EQ(a->ability_choices[0], AbilityData::Get(AbilityType::Tnt));
    // An unresolved reference stays in the list as null, so later entries keep their index and
    // users must check for null.
    EXPECT_EQ(a->ability_choices[1], nullptr);
    const LocationData* town = LocationData::Get("town");
    ASSERT_EQ(town->levels.size(), 3u);
    EXPECT_EQ(town->GetLevel(0), a);
    EXPECT_FALSE(town->HasLevel(1)) << "an empty entry keeps its place";
    EXPECT_EQ(town->GetLevelIndex("same"), 0);
}

} // namespace
