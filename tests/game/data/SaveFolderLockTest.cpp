/*
 * Checks that a save folder has one lock holder at a time, and that taking the lock clears the
 * temporaries left beside the saves. The steps share one folder and build on each other: clear,
 * refuse, release, take again.
 */
#include "game/data/SaveFolderLock.h"
#include "engine/services/DataFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace game;

TEST(SaveFolderLock, OneWriterAtATimeAndWhatKilledWritersLeftIsCleared) {
    engine::TempDataFolder folder;
    const auto& dir = folder.Path();
    for (const char* name :
         {"saved_data.gd", "saved_data.gd.tmp.4242.0", "saved_data.gd.tmp",
          "notifications.json.tmp.4242.3", "analytics.jsonl", "saved_data.gd.unreadable"}) {
        std::ofstream(dir / name) << "x";
    }
    std::string error;
    auto first = SaveFolderLock::Acquire(dir, &error);
    ASSERT_TRUE(first) << error;
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        left.push_back(e.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"analytics.jsonl", "saved_data.gd",
                                              "saved_data.gd.lock", "saved_data.gd.unreadable"}));

    // A second game on the folder is refused, and told why.
    std::ofstream(dir / "saved_data.gd.tmp.1.0") << "a live writer's";
    EXPECT_FALSE(SaveFolderLock::Acquire(dir, &error));
    EXPECT_NE(error.find("another game"), std::string::npos) << error;
    EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
    // The file was made after the first taker had cleared the folder, so only the refused attempt
    // could have removed it.
    EXPECT_TRUE(std::filesystem::exists(dir / "saved_data.gd.tmp.1.0"))
        << "a refused taker touches nothing";

    // Dropping the holder frees the folder for the next taker.
    first.reset();
    EXPECT_TRUE(SaveFolderLock::Acquire(dir, &error)) << error;

    EXPECT_FALSE(SaveFolderLock::Acquire(dir / "no" / "such" / "folder", &error));
    EXPECT_NE(error.find("cannot open the lock file"), std::string::npos) << error;
}

} // namespace
