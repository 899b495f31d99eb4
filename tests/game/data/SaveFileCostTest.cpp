#include "CraftedSaves.h"

#include "game/data/SaveFileReader.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

// What the reader makes of each hostile shape (the benchmark measures what
// it costs at the size limit): every record is got through and the store
// read, but for the graphs whose binding would dwarf the file, which are
// refused for it.
TEST(SaveFileCost, CraftedShapesAreReadOrRefusedForWhatTheyAre) {
    constexpr size_t kSize = 64 << 10;
    for (const auto& file : crafted::All(kSize)) {
        SCOPED_TRACE(file.name);
        ASSERT_LE(file.bytes.size(), kSize);
        SaveFileError error;
        const auto data = SaveFileReader::Read(file.bytes, &error);
        const std::string name = file.name;
        if (name == "profiles sharing one score table" || name == "many profiles") {
            EXPECT_FALSE(data);
            EXPECT_NE(error.what.find("expand far beyond the file's size"), std::string::npos)
                << error.Text();
            EXPECT_LE(error.offset, file.bytes.size());
            continue;
        }
        ASSERT_TRUE(data) << error.Text();
        if (name == "score names that hash alike") {
            const auto* p = data->saved_games->Find("player");
            ASSERT_TRUE(p && *p && (*p)->levels_score);
            EXPECT_GT((*p)->levels_score->size(), 1000u);
            continue;
        }
        EXPECT_EQ(data->last_save, "crafted");
    }
}

} // namespace
