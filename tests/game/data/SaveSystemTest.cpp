#include "CraftedSaves.h"
#include "SaveFiles.h"

#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveFileReader.h"
#include "game/data/SaveFileWriter.h"
#include "game/data/SaveSystem.h"
#include "support/FileSizeLimit.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace game;

// The services member is built before the constructor body runs and destroyed after the destructor
// body, so both resets happen while the services and their data folder exist.
class SaveSystemTest : public testing::Test {
protected:
    SaveSystemTest() {
        SaveSystem::Reset();
        PlayerData::player_data.reset();
    }
    ~SaveSystemTest() override {
        SaveSystem::Reset();
        PlayerData::player_data.reset();
    }

    std::filesystem::path File() const { return SaveSystem::FilePath(); }
    // Where an unreadable save is kept. When this name is taken, the next ones get ".2", then ".3"
    // at the end.
    std::filesystem::path Aside() const {
        return services.data_folder.Path() / SaveSystem::kUnreadableName;
    }
    // Replaces whatever the file held. The stream is a temporary, so the bytes are written and the
    // file closed when the statement ends.
    void Put(const std::filesystem::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A new process: the store forgets what it read.
    void Restart() {
        // The files stay where they are, so what a later load returns has come from disk and not
        // from memory.
        SaveSystem::Reset();
        PlayerData::player_data.reset();
    }
    int Lines(const std::string& prefix) const {
        int n = 0;
        for (const auto& l : services.log.lines) {
            // Searching backward from position 0 can match only at the start of the line, so this
            // is a "starts with" test that adds 0 or 1.
            n += l.rfind(prefix, 0) == 0;
        }
        return n;
    }

    engine::ScopedTestServices services;
};

TEST_F(SaveSystemTest, WithoutAFileNothingIsStoredAndNothingWritten) {
    EXPECT_EQ(SaveSystem::GetLastSave(), "");
    EXPECT_FALSE(SaveSystem::HasLoad("player"));
    EXPECT_EQ(SaveSystem::Load("player"), nullptr);
    // A missing file still counts as loaded: it is a normal first start, with no line in the log.
    EXPECT_TRUE(SaveSystem::loaded);
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(services.log.lines.empty());
}

TEST_F(SaveSystemTest, ASavedProfileComesBackInTheNextProcess) {
    auto p = std::make_shared<PlayerData>();
    p->cash = 15250;
    p->AddAbility(AbilityType::Tnt);
    p->SetLevelScore("city_1", 4);
    p->last_reward = {637000000123456789, engine::DateTime::Utc};
    SaveSystem::Save("player", p);
    EXPECT_FALSE(SaveSystem::IsSaving());
    // The distance from the first entry to the end iterator is the number of entries in the
    // folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(services.data_folder.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "the profile alone, no temporary beside it";

    Restart();
    EXPECT_EQ(SaveSystem::GetLastSave(), "player");
    const auto back = SaveSystem::Load("player");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, *p);
    // Checked on its own so that a time that comes back with the right ticks but another kind is
    // caught by name.
    EXPECT_EQ(back->last_reward.kind, engine::DateTime::Utc);

    // An empty name stores and writes nothing.
    const auto before = savefiles::Bytes(File());
    SaveSystem::Save("", std::make_shared<PlayerData>());
    EXPECT_EQ(SaveSystem::GetLastSave(), "player");
    EXPECT_EQ(savefiles::Bytes(File()), before);

    SaveSystem::Delete("player");
    EXPECT_EQ(SaveSystem::GetLastSave(), "");
    Restart();
    EXPECT_FALSE(SaveSystem::HasLoad("player"));
    // With the profile deleted, loading makes a fresh one with no cash instead of leaving none.
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Get()->cash, 0);
    EXPECT_TRUE(services.log.lines.empty());
}

TEST_F(SaveSystemTest, AnUnreadableFileIsKeptAsideBeforeTheNextSave) {
    // Files kept from earlier unreadable loads are never written over.
    Put(Aside(), "an older unreadable file");
    const std::string garbage = "this is not a save file";
    Put(File(), garbage);

    PlayerData::Load();
    ASSERT_EQ(Lines("Error Loading Data "), 1);
    EXPECT_NE(services.log.lines[0].find("at byte 0"), std::string::npos) << services.log.lines[0];
    // A failed load still leaves a profile to play with, a new one with no cash.
    ASSERT_NE(PlayerData::Get(), nullptr);
    EXPECT_EQ(PlayerData::Get()->cash, 0);
    EXPECT_EQ(savefiles::Bytes(File()).size(), garbage.size()) << "loading changes nothing";

    PlayerData::Get()->cash = 10;
    PlayerData::Get()->Save();
    // The plain name was already taken, so the garbage goes to ".2" and the older file keeps its
    // bytes.
    EXPECT_EQ(savefiles::Text(Aside()), "an older unreadable file");
    EXPECT_EQ(savefiles::Text(Aside().string() + ".2"), garbage);
    ASSERT_TRUE(SaveFileReader::Read(savefiles::Bytes(File())));
    Restart();
    EXPECT_EQ(SaveSystem::Load("player")->cash, 10);
    EXPECT_FALSE(std::filesystem::exists(Aside().string() + ".3"))
        << "only a failed load moves a file aside";
    EXPECT_EQ(Lines("Error Saving Data "), 0);

    // The second failure finds the plain name and ".2" both taken and so uses ".3". All three
    // files must survive with their own contents.
    Restart();
    Put(File(), "unreadable again");
    PlayerData::Load();
    PlayerData::Get()->Save();
    EXPECT_EQ(savefiles::Text(Aside()), "an older unreadable file");
    EXPECT_EQ(savefiles::Text(Aside().string() + ".2"), garbage);
    EXPECT_EQ(savefiles::Text(Aside().string() + ".3"), "unreadable again");
}

// One way for a save to fail. Calling make puts the fault in place and returns the function that
// lifts it, which has to run before the next fault is made.
struct Fault {
    const char* name;
    std::function<std::function<void()>(const std::filesystem::path& folder)> make; // -> undo
    const char* problem; // what the player is told
};

std::vector<Fault> Faults() {
    return {
        {"a full device",
         [](const std::filesystem::path&) {
             // The limit is held by a shared pointer because std::function needs something it can
             // copy. Resetting that pointer is what ends the limit.
             auto full = std::make_shared<test::FileSizeLimit>(1000);
             return [full]() mutable { full.reset(); };
         },
         "the device is full"},
        {"a data folder that cannot be written",
         [](const std::filesystem::path& folder) {
             // The folder moves aside with its saves intact and a plain file takes its name, so no
             // file can be opened below that path.
             const auto away = folder.string() + ".away";
             std::filesystem::rename(folder, away);
             std::ofstream(folder) << "a file where the folder was";
             return [folder, away] {
                 // The plain file has to go first, since a folder cannot be renamed onto an
                 // existing file.
                 std::filesystem::remove(folder);
                 std::filesystem::rename(away, folder);
             };
         },
         "the game's data folder cannot be written"},
    };
}

// A save that fails keeps the previous file whole, tells the player, keeps
// the profile in memory, and goes to disk at the next chance.
TEST_F(SaveSystemTest, AFailedSaveKeepsThePreviousFileTellsThePlayerAndIsMadeGoodLater) {
    const std::vector<Fault> faults = Faults();
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // The file of the previous fault is still on disk here. The first save of this pass
        // replaces it, with cash back at 1.
        Restart();
        services.log.lines.clear();
        auto p = std::make_shared<PlayerData>();
        p->cash = 1;
        SaveSystem::Save("player", p);
        const auto before = savefiles::Bytes(File());
        ASSERT_FALSE(before.empty());
        EXPECT_EQ(SaveSystem::SaveProblem(), "");

        auto undo = fault.make(services.data_folder.Path());
        p->cash = 2; // the run's takings
        SaveSystem::Save("player", p);
        EXPECT_EQ(Lines("Error Saving Data "), 1);
        EXPECT_FALSE(SaveSystem::IsSaving());
        EXPECT_TRUE(SaveSystem::HasUnsavedChanges());
        EXPECT_NE(SaveSystem::SaveProblem().find(fault.problem), std::string::npos)
            << SaveSystem::SaveProblem();
        EXPECT_FALSE(SaveSystem::RetrySave()) << "the fault is still there";
        // Undone before the file is read, because under the second fault the whole folder is away
        // from its path.
        undo();
        EXPECT_EQ(savefiles::Bytes(File()), before);

        EXPECT_TRUE(SaveSystem::RetrySave());
        EXPECT_FALSE(SaveSystem::HasUnsavedChanges());
        EXPECT_EQ(SaveSystem::SaveProblem(), "");
        // Forgetting the profile in memory makes sure that the 2 was read from the file the retry
        // wrote.
        Restart();
        EXPECT_EQ(SaveSystem::Load("player")->cash, 2);
    }
}

// Written on a thread of their own, saves keep every promise: the file is a
// whole profile at every moment (the previous one until the newest is on
// disk), the newest profile is the one that lands, and a failed write is
// told to the player and made good later, as it is when written in place.
TEST_F(SaveSystemTest, InTheBackgroundTheFileIsAlwaysAWholeProfileAndTheNewestLands) {
    SaveSystem::WriteInBackground(true);
    auto p = std::make_shared<PlayerData>();
    for (int cash = 1; cash <= 40; ++cash) {
        // The same profile object is changed and saved again without waiting, so an earlier write
        // may still be under way when the next save is asked for.
        p->cash = cash;
        SaveSystem::Save("player", p);
        const auto bytes = savefiles::Bytes(File());
        // Until the first write lands there may be no file yet, so empty bytes are passed over.
        // Anything else must read as a whole profile.
        if (!bytes.empty()) {
            SaveFileError error;
            const auto read = SaveFileReader::Read(bytes, &error);
            ASSERT_TRUE(read) << "a torn file while saving " << cash << ": " << error.Text();
        }
    }
    // Waits for the writes still to come; only then is it certain that the last profile, with cash
    // 40, is the one on disk.
    SaveSystem::FinishWrites();
    EXPECT_FALSE(SaveSystem::IsSaving());
    EXPECT_FALSE(SaveSystem::HasUnsavedChanges());
    SaveSystem::WriteInBackground(false);
    Restart();
    EXPECT_EQ(SaveSystem::Load("player")->cash, 40);
}

TEST_F(SaveSystemTest, InTheBackgroundAFailedWriteIsShownAndMadeGoodLater) {
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        Restart();
        SaveSystem::WriteInBackground(true);
        services.log.lines.clear();
        auto p = std::make_shared<PlayerData>();
        p->cash = 1;
        SaveSystem::Save("player", p);
        // Without this wait the bytes kept for comparison could be taken before the good profile
        // has landed.
        SaveSystem::FinishWrites();
        const auto before = savefiles::Bytes(File());
        ASSERT_FALSE(before.empty());

        auto undo = fault.make(services.data_folder.Path());
        p->cash = 2;
        SaveSystem::Save("player", p);
        SaveSystem::FinishWrites();
        EXPECT_EQ(Lines("Error Saving Data "), 1);
        EXPECT_TRUE(SaveSystem::HasUnsavedChanges());
        EXPECT_NE(SaveSystem::SaveProblem().find(fault.problem), std::string::npos)
            << SaveSystem::SaveProblem();
        SaveSystem::RetrySave();
        // The retry may run on the other thread, so its outcome is looked at after the wait and
        // not taken from the call.
        SaveSystem::FinishWrites();
        EXPECT_TRUE(SaveSystem::HasUnsavedChanges()) << "the fault is still there";
        undo();
        EXPECT_EQ(savefiles::Bytes(File()), before);

        SaveSystem::RetrySave();
        SaveSystem::FinishWrites();
        EXPECT_FALSE(SaveSystem::HasUnsavedChanges());
        EXPECT_EQ(SaveSystem::SaveProblem(), "");
        SaveSystem::WriteInBackground(false);
        Restart();
        EXPECT_EQ(SaveSystem::Load("player")->cash, 2);
    }
}

// The run ends with a save that failed: the store tries it once more on the
// way out, so takings the device can hold again are not lost with the process.
TEST_F(SaveSystemTest, ARunEndingWithAFailedSaveTriesItOnceMore) {
    SaveSystem::WriteInBackground(true);
    auto p = std::make_shared<PlayerData>();
    p->cash = 3;
    {
        // The limit ends with this block. The wait inside it makes the write meet the limit
        // instead of landing after it is lifted.
        test::FileSizeLimit full(100);
        SaveSystem::Save("player", p);
        SaveSystem::FinishWrites();
    }
    EXPECT_TRUE(SaveSystem::HasUnsavedChanges());
    // Nothing has retried the save so far. Switching back to writing in place does, and with the
    // limit gone it succeeds.
    SaveSystem::WriteInBackground(false);
    EXPECT_FALSE(SaveSystem::HasUnsavedChanges());
    Restart();
    ASSERT_NE(SaveSystem::Load("player"), nullptr);
    EXPECT_EQ(SaveSystem::Load("player")->cash, 3);
}

// A save refused on the main thread (too big to read back) stays refused even
// when an earlier write, of an older record, lands after it.
TEST_F(SaveSystemTest, InTheBackgroundAnOlderWriteLandingLateDoesNotHideARefusedSave) {
    SaveSystem::WriteInBackground(true);
    auto p = std::make_shared<PlayerData>();
    // Not waited for, so this small write may land after the big save below has been refused. Its
    // success must not clear that problem.
    SaveSystem::Save("player", p);
    // Each name is 60 letters plus its index, so all are distinct and none replaces another. The
    // names alone come to 1,288,890 characters.
    for (int i = 0; i < 20000; ++i) {
        p->SetLevelScore(std::string(60, 'l') + std::to_string(i), i);
    }
    SaveSystem::Save("player", p);
    SaveSystem::FinishWrites();
    EXPECT_TRUE(SaveSystem::HasUnsavedChanges());
    EXPECT_NE(SaveSystem::SaveProblem().find("too big"), std::string::npos)
        << SaveSystem::SaveProblem();
    SaveSystem::WriteInBackground(false);
}

// A profile the game could not read back is never written: the previous
// file stays.
TEST_F(SaveSystemTest, AProfileTooBigToReadBackIsNotWritten) {
    auto p = std::make_shared<PlayerData>();
    SaveSystem::Save("player", p);
    const auto before = savefiles::Bytes(File());
    for (int i = 0; i < 20000; ++i) {
        p->SetLevelScore(std::string(60, 'l') + std::to_string(i), i);
    }
    SaveSystem::Save("player", p);
    EXPECT_NE(SaveSystem::SaveProblem().find("too big"), std::string::npos)
        << SaveSystem::SaveProblem();
    EXPECT_EQ(savefiles::Bytes(File()), before);
}

// A file the reader takes whose record grows on writing (two profiles share
// one score table in the file; each writes back with its own): the game
// loads it, but never writes what it could not read back. Every save is
// refused, the file stays as it was, and the player is told.
TEST_F(SaveSystemTest, AProfileThatGrowsOnWritingLoadsAndIsNeverWrittenPastTheLimit) {
    const auto grows = crafted::SharedTable(900 << 10, 2);
    ASSERT_TRUE(SaveFileReader::Read(grows.bytes));
    std::ofstream(File(), std::ios::binary)
        .write(reinterpret_cast<const char*>(grows.bytes.data()),
               static_cast<std::streamsize>(grows.bytes.size()));
    ASSERT_TRUE(SaveSystem::HasLoad("s1"));
    EXPECT_GT(SaveFileWriter::Write(SaveSystem::saved_data).size(), SaveFileReader::kMaxFileSize)
        << "the shape no longer grows: this test no longer shows the fault";

    SaveSystem::Save("s1", SaveSystem::Load("s1"));
    EXPECT_TRUE(SaveSystem::HasUnsavedChanges());
    EXPECT_EQ(SaveSystem::SaveProblem(), "the profile has grown too big to save");
    EXPECT_EQ(savefiles::Bytes(File()), grows.bytes);
    std::string why;
    EXPECT_FALSE(SaveFileWriter::WriteReadable(SaveSystem::saved_data, &why));
    EXPECT_EQ(why, SaveSystem::SaveProblem()) << "one rule for the game and the save tool";
}

TEST_F(SaveSystemTest, ReferenceFilesLoadAsTheGameWouldUseThem) {
    // The file has to be in place before the first load, as the store remembers what it has read.
    std::filesystem::copy_file(savefiles::FixtureDir() / "nullmap.gd", File());
    PlayerData::Load();
    const PlayerData& p = *PlayerData::Get();
    EXPECT_EQ(p.cash, 15250);
    EXPECT_EQ(p.GetLocationProgress("city"), 3);
    // The ability map must exist and be empty, which is not the same as being absent.
    ASSERT_TRUE(p.abilities);
    EXPECT_TRUE(p.abilities->empty());
    EXPECT_TRUE(services.log.lines.empty());
}

} // namespace
