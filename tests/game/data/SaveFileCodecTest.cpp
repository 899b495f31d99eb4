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

// The dump form is how support staff repair a profile: what it says is what
// gets written, and it refuses what it cannot say exactly.
TEST(SaveDump, ReadsBackWhatItPrintsAndRefusesWhatItCannotHold) {
    for (const auto& gd : savefiles::All()) {
        SCOPED_TRACE(gd.filename().string());
        const auto data = SaveFileReader::Read(savefiles::Bytes(gd));
        ASSERT_TRUE(data);
        std::string error;
        const auto parsed = ParseSaveDump(DumpSave(*data), &error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(*parsed, *data);
    }
    const std::string good = savefiles::Text(savefiles::FixtureDir() / "rich.json");
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::pair<std::string, std::string> bad[] = {
        {with("\"cash\":15250", "\"cash\":2147483648"), "cash is out of the 32-bit range"},
        {with("\"kind\":2", "\"kind\":3"), "last_save.kind"},
        {with("[\"sofa\",2]", "[\"tnt_upgrade\",2]"), "repeats a key"},
        {with("\"star\":9", "\"stars\":9"), "unknown member \"stars\""},
        {with("\"cash\":15250", "\"cash\":15250,\"cash\":1"), "member \"cash\" appears twice"},
        {with("\"audio_on\":false", "\"audio_on\":0"), "audio_on must be true or false"},
        {"{\"saved_games\":[]", "not valid JSON"},
    };
    for (const auto& [text, expect] : bad) {
        std::string error;
        EXPECT_FALSE(ParseSaveDump(text, &error));
        EXPECT_NE(error.find(expect), std::string::npos) << error;
    }
}

} // namespace
