#include "game/core/TheGame.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "game/core/TheLevel.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveSystem.h"
#include "game/data/TheData.h"
#include "game/services/ClipLibrary.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace game;
using Kind = engine::AnalyticsEvent::Kind;

// A run scene with only the run controller and its level context, for what the
// controller does without a hero: granting, counting, paying, reporting.
class RunControllerTest : public testing::Test {
protected:
    RunControllerTest() {
        level.level_id = "L3";
        level.scene = "Run";
        level.cash_reward = 600;
        level.star_reward = 2;
        other.level_id = "L4";
        location.location_id = "harbour";
        // The tested level sits second, at index 1, which is why paying a run of it moves the
        // location's progress to 2.
        location.levels = {&other, &level};
        // The builder runs when the scene is loaded, not here. It captures the fixture and reads
        // with_location at that moment, so a change to the flag takes effect at the next Play().
        world.RegisterScene("Run", [this](engine::World& w) {
            w.CreateObject("TheData")->AddComponent<TheData>()->data = GlobalData::Asset();
            auto* context = w.CreateObject("Level")->AddComponent<TheLevel>();
            context->game_data = &data;
            context->level = &level;
            // Without a location the context still has its level, which lets a test show that a
            // run can be paid when there is no location progress to record.
            context->location = with_location ? &location : nullptr;
            w.CreateObject("Game")->AddComponent<TheGame>();
            audio = w.CreateObject("Audio")->AddComponent<TheAudio>();
        });
        // An empty scene is enough: the payment test checks just that the map becomes the active
        // scene.
        world.RegisterScene("Map", [](engine::World&) {});
    }

    // LoadScene is a request, and the frame after it brings the scene in and starts its
    // components. The reference belongs to the scene loaded here, so call Play() again for a new
    // run instead of keeping an old reference across loads.
    TheGame& Play() {
        world.LoadScene("Run");
        game.Frames(world, 1);
        return *TheGame::Get();
    }

    // Members are destroyed in reverse order, so the world and its scene objects go before the
    // audio pointer's neighbours, the level data they point to and the services held by game.
    test::FreshGame game;
    LevelData level, other;
    LocationData location;
    GameData data;
    bool with_location = true;
    TheAudio* audio = nullptr;
    engine::World world;
};

TEST_F(RunControllerTest, TheRunStartsWithNothingTakenAndReportsItsStart) {
    TheGame& run = Play();
    EXPECT_EQ(run.cash_collected, 0) << "the reward is not the player's until he escapes";
    EXPECT_EQ(run.star_collected, 0);
    EXPECT_FALSE(run.paused);
    ASSERT_EQ(game.services.analytics.events.size(), 1u);
    EXPECT_EQ(game.services.analytics.events[0].kind, Kind::ProgressionStart);
    EXPECT_EQ(game.services.analytics.events[0].name, "L3");
    EXPECT_EQ(game.services.analytics.initialisations, 1);
}

TEST_F(RunControllerTest, TheRunFollowsThePlayersSoundAndVibrationSwitches) {
    // The two switches get opposite values in each pass, so a controller that read one in place of
    // the other would fail both times.
    for (const bool on : {false, true}) {
        PlayerData::Load();
        PlayerData::Get()->audio_on = on;
        PlayerData::Get()->vibration_on = !on;
        Play();
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), on ? 1.0f : 0.0f);
        EXPECT_EQ(Vibration::active, !on);
    }
}

TEST_F(RunControllerTest, TheMusicIsDrawnFromTheSceneListAndLoops) {
    // The scene context holds a pointer to data, so the list has to be filled before Play() lets
    // the controller choose from it.
    data.music = {"tune_a", "tune_b", "tune_c"};
    for (const char* name : {"tune_a", "tune_b", "tune_c"}) {
        ClipLibrary::Register(name, std::make_shared<engine::AudioClip>(name, 30.0f));
    }
    // A scripted draw makes the choice repeatable: 0.5 falls on the middle of three names, index
    // 1, which is tune_b.
    engine::ScriptedRandom scripted{0.5f};
    engine::Services::SetRandom(&scripted);
    Play();
    const engine::AudioSource* music = audio->GetChannel(TheAudio::kMusicChannel);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name(), "tune_b");
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    EXPECT_TRUE(music->isPlaying());
    // The clips were registered through static calls and would otherwise outlast the fixture.
    ClipLibrary::Clear();
}

TEST_F(RunControllerTest, TheEndOfARunIsReportedWithItsOutcome) {
    struct Case {
        bool win;
        int32_t score;
        const char* event;
    };
    // A loss reports score 0 and a win score 1; the design event carries the outcome in its name
    // and has no score.
    for (const Case c : {Case{false, 0, "level_failed_L3"}, Case{true, 1, "level_completed_L3"}}) {
        // Cleared before Play(), not after, so the start event of this pass is still counted:
        // index 0 is the start, 1 the completion and 2 the design event.
        game.services.analytics.events.clear();
        TheGame& run = Play();
        run.EndGame();
        run.ShowEndGame(c.win);
        const auto& events = game.services.analytics.events;
        ASSERT_EQ(events.size(), 3u) << c.event;
        EXPECT_EQ(events[1].kind, Kind::ProgressionComplete);
        EXPECT_EQ(events[1].name, "L3");
        EXPECT_EQ(events[1].score, c.score);
        EXPECT_EQ(events[2].kind, Kind::Design);
        EXPECT_EQ(events[2].name, c.event);
        EXPECT_FALSE(events[2].score.has_value());
        EXPECT_EQ(run.won_game, c.win);
        // The follow-up step is still pending here, because no frame has run since the end was
        // shown.
        EXPECT_TRUE(run.IsInvoking("AfterEndGame"));
    }
}

// Ended is final. JetView is entered first to show that SetState works on a live run, so the later
// refusal comes from the ended state and not from SetState doing nothing.
TEST_F(RunControllerTest, AnEndedRunAcceptsNoOtherState) {
    TheGame& run = Play();
    run.SetState(GameState::JetView);
    EXPECT_TRUE(run.IsJetMode());
    run.EndGame();
    EXPECT_TRUE(run.HasEnded());
    EXPECT_EQ(run.state, GameState::Ended);
    run.SetState(GameState::Normal);
    EXPECT_EQ(run.state, GameState::Ended);
}

TEST_F(RunControllerTest, CountersAndTheZorbelBonus) {
    TheGame& run = Play();
    // From the starting 600 this would give -400, and the stars below would give 2 - 5 = -3; both
    // counters stop at 0.
    run.AddCash(-1000);
    EXPECT_EQ(run.cash_collected, 0); // raised to 0
    run.AddStar(-5);
    EXPECT_EQ(run.star_collected, 0);
    run.GainLoot(LootType::Cash, -40); // loot has no floor
    EXPECT_EQ(run.cash_collected, -40);
    // Loot of type None changes nothing, whatever its amount.
    run.GainLoot(LootType::None, 500);
    EXPECT_EQ(run.cash_collected, -40);

    struct Row {
        int32_t tokens, cash, star;
    };
    // One token is worth 250 cash and two are worth 500, while three jump to 1000 and add a star.
    // Seven tokens pay the same as three, so the bonus is capped there.
    for (const Row r :
         {Row{0, 0, 0}, Row{1, 250, 0}, Row{2, 500, 0}, Row{3, 1000, 1}, Row{7, 1000, 1}}) {
        // GainLoot adds to the counter, so it is reset to make each row's tokens the whole count.
        run.zorbel_collected = 0;
        run.GainLoot(LootType::ZORBEL, r.tokens);
        EXPECT_EQ(run.GetZorbelCashBonus(), r.cash) << r.tokens;
        EXPECT_EQ(run.GetZorbelStarBonus(), r.star) << r.tokens;
    }
}

// A won level played again pays a star for each token beyond its best; the
// first play of a level, and a level of no location, pay none.
TEST_F(RunControllerTest, AReplayedLevelPaysAStarForEachTokenBeyondItsBest) {
    with_location = true;
    PlayerData::Load();
    PlayerData& p = *PlayerData::Get();
    TheGame& run = Play();
    struct Case {
        int32_t progress, best, tokens, stars;
    };
    // The level is the location's second: won once progress passes 1.
    const Case cases[] = {
        {1, 0, 3, 0},                             // the first escape of it is no replay
        {2, 0, 2, 2}, {2, 1, 3, 2}, {2, 1, 7, 2}, // only three tokens count
        {2, 3, 3, 0}, {2, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.progress) + " " + std::to_string(c.best) + " " +
                     std::to_string(c.tokens));
        p.locations_progress->Set("harbour", c.progress);
        p.levels_score->Set("L3", c.best);
        run.zorbel_collected = c.tokens;
        EXPECT_EQ(run.GetRecordStarBonus(), c.stars);
    }
    with_location = false;
    TheGame& alone = Play();
    alone.zorbel_collected = 3;
    EXPECT_EQ(alone.GetRecordStarBonus(), 0);
}

// One row of the payment table: what the run collected, where its level belongs, and what the
// stored profile should hold afterwards. The expected values are totals that include the starting
// profile, not the amounts added.
struct Payment {
    const char* name;
    int32_t cash_collected, star_collected, zorbel_collected;
    bool with_location;
    bool in_campaign; // the level is one of a map location's
    int32_t cash_after, star_after, best_score_after, progress_after, level_after;
};

// GoogleTest finds this overload by its name and prints the row's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const Payment& p, std::ostream* os) {
    *os << p.name;
}

class RunPayment : public RunControllerTest, public testing::WithParamInterface<Payment> {};

TEST_P(RunPayment, GoingOnPaysTheRunIntoTheSavedProfile) {
    const Payment& p = GetParam();
    // Set before Play(), because the scene builder reads it while creating the level context.
    with_location = p.with_location;
    PlayerData::Load();
    PlayerData& profile = *PlayerData::Get();
    profile.cash = 100;
    profile.star = 1;
    profile.level = 5; // past the introduction: the map comes next
    // A score of 2 and progress of 1 are already held, so the rows can tell a raised value from a
    // kept one.
    profile.SetLevelScore("L3", 2);
    profile.SetLocationProgress("harbour", 1);
    profile.Save();

    TheGame& run = Play();
    // The scene loaded the shipped catalogue; the test's location joins it.
    if (p.in_campaign) {
        LocationData::locations.push_back(&location);
    }
    // These replace the level's starting 600 cash and 2 stars, so the row's figures are everything
    // the run has to pay.
    run.cash_collected = p.cash_collected;
    run.star_collected = p.star_collected;
    run.zorbel_collected = p.zorbel_collected;
    run.EndGame();
    // The win is set directly instead of through ShowEndGame, which keeps this test to the payment
    // alone.
    run.won_game = true;
    run.GoToNextLevel();
    run.GoToNextLevel(); // a second tap before the map arrives pays nothing more
    game.Frames(world, 1);
    // The catalogue is static while the location is a fixture member, so a pointer left there
    // would dangle after the test. Erasing does nothing for the row that never added it.
    std::erase(LocationData::locations, &location);
    EXPECT_EQ(world.activeSceneName(), "Map");

    // As the next launch reads it back.
    test::FreshGame::NewProcess();
    PlayerData::Load();
    const PlayerData& saved = *PlayerData::Get();
    // A good run gives 100 + 700 = 800 cash and 1 + 2 = 3 stars; the bonus for its 3 tokens is not
    // part of these sums. The losing run gives 100 - 300 = -200, stored as 0.
    EXPECT_EQ(saved.cash, p.cash_after);
    EXPECT_EQ(saved.star, p.star_after);
    // A paid run counts as one more level played, 5 to 6, even at a loss or without a location.
    EXPECT_EQ(saved.level, p.level_after);
    // The score is the token count and is stored if it beats the old one: 3 replaces 2, while 1
    // and 0 leave 2 in place.
    EXPECT_EQ(saved.GetLevelScore("L3"), p.best_score_after);
    EXPECT_EQ(saved.GetLocationProgress("harbour"), p.progress_after);
    // The shipped thresholds reach player level 2 at 3 stars.
    EXPECT_EQ(saved.player_level, p.star_after >= 3 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunPayment,
    testing::Values(
        // The level is second in its location, so its progress becomes 2.
        Payment{"AGoodRun", 700, 2, 3, true, true, 800, 3, 3, 2, 6},
        // Loot below zero leaves the profile at 0, not in debt; the better
        // score and progress already held are kept.
        Payment{"ALossMakingRun", -300, 0, 1, true, true, 0, 1, 2, 2, 6},
        Payment{"NoLocationNoProgress", 0, 0, 0, false, true, 100, 1, 2, 1, 6},
        // A street that is no part of the campaign (the trial) neither
        // pays nor counts as a level played.
        Payment{"OutsideTheCampaign", 700, 2, 3, false, false, 100, 1, 2, 1, 5}),
    [](const testing::TestParamInfo<Payment>& info) { return std::string(info.param.name); });

// A player may close the game on the win panel: the run is his the moment
// the win is told, and nothing is paid twice when he goes on.
TEST_F(RunControllerTest, AWinIsPaidWhenItIsToldAndGoingOnPaysOnlyWhatCameSince) {
    with_location = true;
    PlayerData::Load();
    PlayerData::Get()->cash = 100;
    PlayerData::Get()->level = 5;
    PlayerData::Get()->Save();
    TheGame& run = Play();
    LocationData::locations.push_back(&location);
    run.cash_collected = 700;
    run.EndGame();
    run.ShowEndGame(true);
    EXPECT_EQ(run.GetCashTotal(), 800) << "the HUD counts the paid run once";

    const auto saved = [] {
        test::FreshGame::NewProcess();
        PlayerData::Load();
        return *PlayerData::Get();
    };
    const PlayerData at_win = saved();
    EXPECT_EQ(at_win.cash, 800);
    EXPECT_EQ(at_win.level, 6);
    EXPECT_EQ(at_win.GetLocationProgress("harbour"), 2);

    run.cash_collected += 50; // a blast on the way out burst a box
    run.GoToNextLevel();
    std::erase(LocationData::locations, &location);
    const PlayerData gone_on = saved();
    EXPECT_EQ(gone_on.cash, 850);
    EXPECT_EQ(gone_on.level, 6) << "the level counts once";
}

} // namespace
