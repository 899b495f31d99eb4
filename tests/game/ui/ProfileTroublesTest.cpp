#include "game/ui/ProfileTroubles.h"
#include "PanelScene.h"

#include "engine/services/ScopedTestServices.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveSystem.h"
#include "game/ui/TroublePanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace game;
using Next = ProfileTroubles::Next;

class ProfileTroublesTest : public testing::Test {
protected:
    ProfileTroublesTest() { Restart(); }
    ~ProfileTroublesTest() override { Restart(); }
    void Restart() {
        SaveSystem::Reset();
        PlayerData::player_data.reset();
        ProfileTroubles::Reset();
    }
    std::filesystem::path Folder() const { return services.data_folder.Path(); }
    std::string Bytes(const std::filesystem::path& p) const {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void SaveCash(int32_t cash) {
        PlayerData::Load();
        PlayerData::Get()->cash = cash;
        PlayerData::Get()->Save();
    }
    // Answers the panel as a tap on one of its buttons would.
    Next Answer(TroublePanel::Answer a) {
        TroublePanel::Answered(a);
        return ProfileTroubles::Follow();
    }

    engine::ScopedTestServices services;
};

// Until the player answers, nothing of the unreadable file moves; quitting
// leaves it as it was for the next start, starting fresh keeps it aside.
TEST_F(ProfileTroublesTest, AnUnreadableProfileIsToldAndKeptWhateverThePlayerChooses) {
    const std::string garbage = "not a profile at all";
    for (const auto answer : {TroublePanel::Answer::Quit, TroublePanel::Answer::GoOn}) {
        const bool fresh = answer == TroublePanel::Answer::GoOn;
        SCOPED_TRACE(fresh ? "start fresh" : "quit");
        Restart();
        std::filesystem::remove(Folder() / SaveSystem::kUnreadableName);
        std::ofstream(SaveSystem::FilePath(), std::ios::binary) << garbage;

        ProfileTroubles::CheckProfile();
        ASSERT_TRUE(TroublePanel::Raised());
        const auto& told = TroublePanel::Current();
        EXPECT_NE(told.text.find(SaveSystem::FilePath().string()), std::string::npos) << told.text;
        EXPECT_NE(told.text.find(SaveSystem::kUnreadableName), std::string::npos) << told.text;
        EXPECT_EQ(told.go_on, ProfileTroubles::kStartFresh);
        SaveCash(10); // the first scene's save, behind the question
        EXPECT_EQ(Bytes(SaveSystem::FilePath()), garbage);
        EXPECT_EQ(ProfileTroubles::Follow(), Next::Play) << "no answer yet";

        EXPECT_EQ(Answer(answer), fresh ? Next::Play : Next::Quit);
        EXPECT_FALSE(TroublePanel::Raised());
        SaveCash(20); // what the game does before it stops
        EXPECT_EQ(ProfileTroubles::Quitting(), Next::Quit) << "nothing left to ask";
        if (fresh) {
            EXPECT_EQ(Bytes(Folder() / SaveSystem::kUnreadableName), garbage);
            Restart();
            EXPECT_EQ(SaveSystem::Load("player") ? SaveSystem::Load("player")->cash : -1, 20);
        } else {
            EXPECT_EQ(Bytes(SaveSystem::FilePath()), garbage);
            EXPECT_FALSE(std::filesystem::exists(Folder() / SaveSystem::kUnreadableName));
        }
    }
}

// Quitting with a save that failed tries once more, then asks; "try again"
// quits once the save goes through, "quit anyway" quits as it stands.
TEST_F(ProfileTroublesTest, AQuitThatWouldLoseProgressAsksFirst) {
    SaveCash(1);
    EXPECT_EQ(ProfileTroubles::Quitting(), Next::Quit) << "nothing to lose";

    // The folder taken away: a file where it was.
    const auto away = Folder().string() + ".away";
    std::filesystem::rename(Folder(), away);
    std::ofstream(Folder()) << "a file where the folder was";
    SaveCash(2);
    ASSERT_TRUE(SaveSystem::HasUnsavedChanges());

    EXPECT_EQ(ProfileTroubles::Quitting(), Next::Play);
    ASSERT_TRUE(TroublePanel::Raised());
    EXPECT_NE(TroublePanel::Current().text.find("cannot be written"), std::string::npos)
        << TroublePanel::Current().text;
    EXPECT_EQ(Answer(TroublePanel::Answer::GoOn), Next::Play) << "still failing: asked again";
    EXPECT_TRUE(TroublePanel::Raised());

    std::filesystem::remove(Folder());
    std::filesystem::rename(away, Folder());
    EXPECT_EQ(Answer(TroublePanel::Answer::GoOn), Next::Quit);
    EXPECT_FALSE(SaveSystem::HasUnsavedChanges());
    Restart();
    EXPECT_EQ(SaveSystem::Load("player")->cash, 2);

    // Closing the window again while asked is the player's answer.
    SaveCash(3);
    std::filesystem::rename(Folder(), away);
    std::ofstream(Folder()) << "a file where the folder was";
    SaveCash(4);
    EXPECT_EQ(ProfileTroubles::Quitting(), Next::Play);
    EXPECT_EQ(ProfileTroubles::Quitting(), Next::Quit);
    std::filesystem::remove(Folder());
    std::filesystem::rename(away, Folder());
}

class TroublePanelTest : public PanelScene {};

// A question over a run holds the run still (whatever pace it had, the
// slow motion of a win say) and gives that pace back once answered.
TEST_F(TroublePanelTest, ARaisedTroubleHoldsTheGameStillUntilAnswered) {
    ProfileTroubles::Reset();
    auto* panel = MakePanel<TroublePanel>("Trouble");
    panel->OnCreate();
    world.time().SetTimeScale(0.5f);
    Frames(2);
    EXPECT_FALSE(panel->IsVisible());

    TroublePanel::Raise({"Title", "What happened", "Go on", "Quit"});
    Frames(1);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    Frames(10);
    EXPECT_EQ(world.time().timeScale(), 0.0f) << "still asking";

    panel->OnClickGoOn();
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(world.time().timeScale(), 0.5f);
    EXPECT_EQ(TroublePanel::TakeAnswer(), TroublePanel::Answer::GoOn);
    EXPECT_EQ(TroublePanel::TakeAnswer(), TroublePanel::Answer::None) << "an answer is taken once";
    ProfileTroubles::Reset();
}

} // namespace
