#include "SaveFiles.h"

#include "engine/services/Services.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveFileReader.h"
#include "game/data/SaveSystem.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace game;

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
    std::filesystem::path Aside() const {
        return services.data_folder.Path() / SaveSystem::kUnreadableName;
    }
    void Put(const std::filesystem::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A new process: the store forgets what it read.
    void Restart() {
        SaveSystem::Reset();
        PlayerData::player_data.reset();
    }
    int Lines(const std::string& prefix) const {
        int n = 0;
        for (const auto& l : services.log.lines) {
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
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));

    Restart();
    EXPECT_EQ(SaveSystem::GetLastSave(), "player");
    const auto back = SaveSystem::Load("player");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, *p);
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
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Get()->cash, 0);
    EXPECT_TRUE(services.log.lines.empty());
}

TEST_F(SaveSystemTest, AnUnreadableFileIsKeptAsideBeforeTheNextSave) {
    Put(Aside(), "an older unreadable file");
    const std::string garbage = "this is not a save file";
    Put(File(), garbage);

    PlayerData::Load();
    ASSERT_EQ(Lines("Error Loading Data "), 1);
    EXPECT_NE(services.log.lines[0].find("at byte 0"), std::string::npos) << services.log.lines[0];
    ASSERT_NE(PlayerData::Get(), nullptr);
    EXPECT_EQ(PlayerData::Get()->cash, 0);
    EXPECT_EQ(savefiles::Bytes(File()).size(), garbage.size()) << "loading changes nothing";

    PlayerData::Get()->cash = 10;
    PlayerData::Get()->Save();
    EXPECT_EQ(savefiles::Text(Aside()), garbage);
    ASSERT_TRUE(SaveFileReader::Read(savefiles::Bytes(File())));
    Restart();
    EXPECT_EQ(SaveSystem::Load("player")->cash, 10);
    EXPECT_EQ(savefiles::Text(Aside()), garbage) << "only a failed load moves a file aside";
    EXPECT_EQ(Lines("Error Saving Data "), 0);
}

TEST_F(SaveSystemTest, AFailedWriteKeepsThePreviousFile) {
    auto p = std::make_shared<PlayerData>();
    p->cash = 1;
    SaveSystem::Save("player", p);
    const auto before = savefiles::Bytes(File());

    // Something in the way of the temporary file makes the write fail.
    std::filesystem::create_directory(File().string() + ".tmp");
    p->cash = 2;
    SaveSystem::Save("player", p);
    EXPECT_EQ(Lines("Error Saving Data "), 1);
    EXPECT_FALSE(SaveSystem::IsSaving());
    EXPECT_EQ(savefiles::Bytes(File()), before);

    std::filesystem::remove(File().string() + ".tmp");
    SaveSystem::Save("player", p);
    Restart();
    EXPECT_EQ(SaveSystem::Load("player")->cash, 2);
}

TEST_F(SaveSystemTest, ReferenceFilesLoadAsTheGameWouldUseThem) {
    std::filesystem::copy_file(savefiles::FixtureDir() / "nullmap.gd", File());
    PlayerData::Load();
    const PlayerData& p = *PlayerData::Get();
    EXPECT_EQ(p.cash, 15250);
    EXPECT_EQ(p.GetLocationProgress("city"), 3);
    ASSERT_TRUE(p.abilities);
    EXPECT_TRUE(p.abilities->empty());
    EXPECT_TRUE(services.log.lines.empty());
}

} // namespace
