#include "SaveFiles.h"

#include "game/data/SaveDump.h"
#include "game/data/SaveFileReader.h"
#include "game/data/SaveFileWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

TEST(SaveFileCodec, EveryReferenceFileReadsToItsDump) {
    const auto files = savefiles::All();
    ASSERT_GE(files.size(), 12u);
    for (const auto& gd : files) {
        SCOPED_TRACE(gd.filename().string());
        SaveFileError error;
        const auto data = SaveFileReader::Read(savefiles::Bytes(gd), &error);
        ASSERT_TRUE(data) << error.Text();
        auto json = gd;
        json.replace_extension(".json");
        EXPECT_EQ(DumpSave(*data), savefiles::Text(json));
    }
}

// Our writer reproduces the reference serializer's records and ids, so a file
// read and written back is the same bytes (the legacy file lacks members our
// writer always writes, so it only has to read back the same).
TEST(SaveFileCodec, ReadThenWriteGivesBackTheSameBytes) {
    for (const auto& gd : savefiles::All()) {
        SCOPED_TRACE(gd.filename().string());
        const auto bytes = savefiles::Bytes(gd);
        const auto data = SaveFileReader::Read(bytes);
        ASSERT_TRUE(data);
        const auto written = SaveFileWriter::Write(*data);
        const auto again = SaveFileReader::Read(written);
        ASSERT_TRUE(again);
        EXPECT_EQ(DumpSave(*again), DumpSave(*data));
        if (gd.stem() != "legacy") {
            EXPECT_EQ(written, bytes);
        }
    }
}

} // namespace
