#include "autoplay/CampaignCheck.h"

#include "game/data/AssetStore.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using autoplay::CampaignCheck;
using autoplay::Skill;

// The shipped content for the suite, and the test default back afterwards.
class CampaignCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        CampaignCheck::UseContent(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets");
    }
    void TearDown() override {
        game::AssetStore::Clear();
        game::AssetStore::SetRoot("content/assets");
    }

    // The introduction and the first level of each location.
    static std::vector<CampaignCheck::Stage> Firsts() {
        std::vector<CampaignCheck::Stage> firsts;
        const game::LocationData* home = nullptr;
        for (const CampaignCheck::Stage& stage : CampaignCheck::Campaign()) {
            if (!stage.location || stage.location != home) {
                firsts.push_back(stage);
            }
            home = stage.location;
        }
        return firsts;
    }
};

// A run is not won by keeping one's hands off it, at any level: with the
// heist done for him and the profile made up to open the level, the idle
// player is brought down every time.
TEST_F(CampaignCheckTest, TheIdlePlayerLosesEveryLevel) {
    const auto campaign = CampaignCheck::Campaign();
    ASSERT_GE(campaign.size(), 20u);
    const CampaignCheck::Journey none;
    for (const CampaignCheck::Stage& stage : campaign) {
        SCOPED_TRACE(stage.level->level_id);
        const auto outcome = CampaignCheck::PlayLevel(
            stage, CampaignCheck::ProfileFor(none, stage, nullptr), Skill::Idle, 1);
        EXPECT_FALSE(outcome.won);
        EXPECT_NE(outcome.cause, "heist");
    }
}

// With a person's reaction, pace and aim, and the profile that the expert
// had on first reaching it, the novice escapes the introduction and every
// location's first level.
TEST_F(CampaignCheckTest, TheNoviceWinsTheIntroductionAndEachLocationsFirstLevel) {
    const auto firsts = Firsts();
    std::set<std::string> wanted;
    for (const auto& stage : firsts) {
        wanted.insert(stage.level->level_id);
    }
    const auto reference = CampaignCheck::PlayFromFirstLaunch(Skill::Expert, 1, 3 * 3600.0, wanted);
    for (const CampaignCheck::Stage& stage : firsts) {
        SCOPED_TRACE(stage.level->level_id);
        const auto outcome = CampaignCheck::PlayLevel(
            stage, CampaignCheck::ProfileFor(reference, stage, nullptr), Skill::Novice, 1);
        EXPECT_TRUE(outcome.won) << "lost to " << outcome.cause;
    }
}

// From a first launch, within the hours promised, the casual player makes
// his way to every location and the novice to three of them.
TEST_F(CampaignCheckTest, FromAFirstLaunchPlayersMakeTheirWayOn) {
    struct Case {
        Skill skill;
        double hours;
        size_t locations; // 0: all
    };
    for (const Case& c : {Case{Skill::Casual, 2.0, 0}, Case{Skill::Novice, 3.0, 3}}) {
        SCOPED_TRACE(std::string(autoplay::Name(c.skill)));
        std::set<std::string> firsts;
        size_t locations = 0;
        for (const auto& stage : Firsts()) {
            if (stage.location) {
                ++locations;
                if (c.locations == 0 || firsts.size() < c.locations) {
                    firsts.insert(stage.level->level_id);
                }
            }
        }
        const auto journey =
            CampaignCheck::PlayFromFirstLaunch(c.skill, 1, c.hours * 3600.0, firsts);
        EXPECT_GE(journey.reached.size(), c.locations ? c.locations : locations)
            << journey.escapes << " escapes, " << journey.arrests << " arrests in "
            << journey.seconds << " s";
    }
}

} // namespace
