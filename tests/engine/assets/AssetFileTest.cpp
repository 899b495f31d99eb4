/*
 * Writes real files into a temporary folder, loads them with LoadAssetFolder and checks the values
 * read back or the errors raised. Loading is tried in two forms: without an error list a bad file
 * ends the load with an AssetError, while with one the errors are collected and the good files are
 * still returned. Files have to be written before the load.
 */
#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetError.h"
#include "engine/services/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

using engine::AssetError;
using engine::LoadAssetFolder;

class AssetFolderTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        // Does nothing when the folder is already there, so a test may write as many files as it
        // likes.
        std::filesystem::create_directories(root.Path() / "Levels");
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // load. Writing a name again replaces its old text.
        std::ofstream(root.Path() / "Levels" / name) << text;
    }
    engine::TempDataFolder root;
};

TEST_F(AssetFolderTest, LoadsJsonFilesInFileNameOrder) {
    // Written before a_level.json, so the order checked below cannot come from the order of
    // creation.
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
    // Each value is wrong in one way: a number for a string, a fraction for a whole number, and a
    // string at index 1 of a list, hence the field "list[1]".
    Write("a.json", R"({"level_id": 5, "count": 1.5, "list": [1, "two"]})");
    const auto assets = LoadAssetFolder(root.Path(), "Levels");
    struct Case {
        // Holds the read back until the loop calls it inside its try block.
        std::function<void()> read;
        std::string field, problem;
    };
    const auto& a = assets[0];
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
    // Valid JSON, but its top level is an array, which is refused too. It replaces the broken text
    // above.
    Write("broken.json", R"([1, 2])");
    EXPECT_THROW(LoadAssetFolder(root.Path(), "Levels"), AssetError);
}

// Whatever else lies in an asset folder, the walk ends, each bad entry is
// refused with what it is, and the good files beside it still load.
TEST_F(AssetFolderTest, LinksPipesFoldersAndHugeFilesAreRefusedAndTheRestLoads) {
    namespace fs = std::filesystem;
    Write("good.json", R"({"level_id": "good"})");
    const fs::path dir = root.Path() / "Levels";
    fs::create_directory_symlink(dir, dir / "loop");    // a walk that followed it would not end
    fs::create_symlink(dir / "a.json", dir / "b.json"); // b -> a -> b
    fs::create_symlink(dir / "b.json", dir / "a.json");
    fs::create_symlink(dir / "gone.txt", dir / "dangling.json");
    fs::create_directory(dir / "folder.json");
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0); // opening it would block for ever
    {
        // The inner block closes the stream, so the buffered brace is written before the file is
        // resized.
        std::ofstream huge(dir / "huge.json");
        huge << "{";
    }
    // 50 * 1024 * 1024 is 52428800, the size the expected message quotes.
    fs::resize_file(dir / "huge.json", 50u * 1024u * 1024u);

    std::vector<AssetError> errors;
    const auto files = LoadAssetFolder(root.Path(), "Levels", errors);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name(), "good");
    // Keyed by file name, so the order in which the errors arrive does not matter.
    std::map<std::string, std::string> said;
    for (const auto& e : errors) {
        said[fs::path(e.file()).filename().string()] = e.what();
    }
    const std::map<std::string, std::string> expected{
        {"a.json", "round in a loop"},
        {"b.json", "round in a loop"},
        {"dangling.json", "leads nowhere"},
        {"folder.json", "is a folder"},
        {"pipe.json", "not a regular file"},
        {"huge.json", "52428800 bytes; an asset file may be at most 4194304 bytes"},
    };
    // The directory link "loop" is not among the six expected names, so it must be passed over
    // without an error.
    ASSERT_EQ(said.size(), expected.size());
    for (const auto& [file, problem] : expected) {
        EXPECT_NE(said[file].find(problem), std::string::npos) << file << ": " << said[file];
    }
}

} // namespace
