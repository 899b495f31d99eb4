/*
 * Runs CheckContent on a folder of assets and examines the problems it returns. The game's content
 * must give none, while a small broken tree written by the test must give an expected set. Write
 * and CheckContent both start from Root, so they work on the same tree.
 */
#include "game/data/ContentCheck.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/data/AssetStore.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace game;

class ContentCheckTest : public testing::Test {
protected:
    // Leaves the shared store empty and back on its usual root for whichever test runs next.
    ~ContentCheckTest() override {
        AssetStore::Clear();
        AssetStore::SetRoot("content/assets");
    }
    void Write(const std::string& rel, const std::string& json) {
        const auto path = Root() / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }
    std::filesystem::path Root() const { return services.data_folder.Path() / "assets"; }

    engine::ScopedTestServices services;
};

TEST_F(ContentCheckTest, TheGameContentHasNoProblems) {
    for (const auto& p : CheckContent(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets")) {
        ADD_FAILURE() << p.Text();
    }
}

TEST_F(ContentCheckTest, ReportsDuplicateIdsAndAMissingGlobalData) {
    // In both pairs below, the file later in name order is the one reported for the repeated id.
    Write("Levels/a.json", R"({"level_id": "one", "scene": "S", "title": "A"})");
    Write("Levels/b.json", R"({"level_id": "one", "scene": "S", "title": "B"})");
    Write("Abilities/x.json", R"({"type": "Tnt", "title": "X"})");
    Write("Abilities/y.json", R"({"type": "Tnt", "title": "Y"})");
    Write("Locations/l.json", R"({"location_id": "l", "title": "L", "levels": ["a", null]})");
    Write("ShopItems/s.json", R"({"item_id": "s", "title": "S", "ability": "z"})");
    Write("Global/Other.json", R"({"intro_levels": [], "levels_stars": [0]})");
    Write("GameData/run.json", R"({"runner_prefab": "r"})");

    std::vector<std::string> found;
    for (const auto& p : CheckContent(Root())) {
        // Only the file name is kept, as the folder belongs to the test. A problem without a field
        // ends in a space, as in "GlobalData.json ".
        found.push_back(std::filesystem::path(p.file).filename().string() + " " + p.field);
    }
    for (const char* expected :
         {"b.json level_id", "y.json type", "l.json levels[1]", "s.json ability",
          "GlobalData.json ", "Other.json ", "run.json car_prefab", "run.json music"}) {
        EXPECT_NE(std::find(found.begin(), found.end(), expected), found.end()) << expected;
    }
    EXPECT_EQ(std::count(found.begin(), found.end(), "a.json level_id"), 0);
}

} // namespace
