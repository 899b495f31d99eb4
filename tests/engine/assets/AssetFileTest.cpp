/*
 * Writes small files into a temporary data folder, loads them with LoadAssetFolder and reads
 * fields back through typed getters. Loading refuses a missing folder or a file that is not a JSON
 * object, while a field of the wrong type is reported only when it is read. Both kinds of failure
 * arrive as an AssetError whose text names the file.
 */
#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetError.h"
#include "engine/services/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::AssetError;
using engine::LoadAssetFolder;

class AssetFolderTest : public ::testing::Test {
protected:
    // The folder is made on demand, and writing a name again replaces its text. The stream is a
    // temporary, so the file is closed and complete before the next statement loads it.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(root.Path() / "Levels");
        std::ofstream(root.Path() / "Levels" / name) << text;
    }
    engine::TempDataFolder root;
};

TEST_F(AssetFolderTest, LoadsJsonFilesInFileNameOrder) {
    // Written in the opposite order to the names, so the result cannot pass by following creation
    // order.
    Write("b_level.json", R"({"level_id": "b", "win_distance": 300})");
    Write("a_level.json", R"({"level_id": "a", "win_distance": 250.5, "tags": ["x", "y"]})");
    Write("notes.txt", "not an asset");
    const auto assets = LoadAssetFolder(root.Path(), "Levels");
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].name(), "a_level");
    EXPECT_EQ(assets[0].String("level_id"), "a");
    EXPECT_FLOAT_EQ(assets[0].Float("win_distance"), 250.5f);
    EXPECT_EQ(assets[0].Strings("tags"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(assets[1].Int("win_distance"), 300);
    EXPECT_EQ(assets[1].Int("missing", 7), 7);
    EXPECT_TRUE(assets[1].StringsOr("tags").empty());
}

TEST_F(AssetFolderTest, ErrorsNameTheFileAndTheField) {
    Write("a.json", R"({"level_id": 5, "count": 1.5, "list": [1, "two"]})");
    const auto assets = LoadAssetFolder(root.Path(), "Levels");
    struct Case {
        std::function<void()> read;
        std::string field, problem;
    };
    const auto& a = assets[0];
    // A list error names the element: in [1, "two"] index 0 is fine and "two" gives "list[1]". The
    // Bool case shows that a fallback covers a missing field, not one of the wrong type.
    const Case cases[] = {
        {[&] { a.String("level_id"); }, "level_id", "must be a string"},
        {[&] { a.Int("count"); }, "count", "must be a whole number"},
        {[&] { a.Float("absent"); }, "absent", "is required but missing"},
        {[&] { a.Ints("list"); }, "list[1]", "must be a whole number"},
        {[&] { a.Bool("level_id", false); }, "level_id", "must be true or false"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.field;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(std::string(e.what()).find("a.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST_F(AssetFolderTest, MalformedFilesAndMissingFoldersAreRefusedClearly) {
    EXPECT_THROW(LoadAssetFolder(root.Path(), "Nowhere"), AssetError);
    Write("broken.json", R"({"level_id": )");
    try {
        LoadAssetFolder(root.Path(), "Levels");
        ADD_FAILURE() << "broken JSON was accepted";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos);
    }
    // This is valid JSON, but its top level is an array, so there are no named fields to read.
    Write("broken.json", R"([1, 2])");
    EXPECT_THROW(LoadAssetFolder(root.Path(), "Levels"), AssetError);
}

} // namespace
