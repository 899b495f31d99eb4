/*
 * Checks the game's analytics calls at two levels: against the recording test client, for what is
 * dropped before initialisation, and against the JSON lines client, for the exact text written to
 * its file. The second test puts its own client in place before Init, then compares the file with
 * what a watcher was told.
 */
#include "game/services/Analytics.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/Services.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace game;

TEST(AnalyticsTest, NothingIsSentOrKeptBeforeTheFirstInit) {
    test::FreshGame game;
    Analytics::RegisterEvent("puzzle_completed_L1");
    Analytics::RegisterGameStart("L1");
    Analytics::Init();
    // The second Init must not reach the client again, hence the single initialisation counted
    // below.
    Analytics::Init();
    Analytics::RegisterEvent("reached_map");
    const auto& sent = game.services.analytics.events;
    ASSERT_EQ(sent.size(), 1u);
    // The two earlier events are dropped, not queued for sending once Init has run.
    EXPECT_EQ(sent[0].name, "reached_map");
    EXPECT_EQ(sent[0].time, game.services.clock.Now());
    EXPECT_EQ(game.services.analytics.initialisations, 1);
}

TEST(AnalyticsTest, TheDesktopClientAppendsOneJsonLinePerEventAndTellsItsWatchers) {
    test::FreshGame game;
    engine::JsonLinesAnalytics desktop;
    std::vector<std::string> watched;
    desktop.OnEvent([&](const engine::AnalyticsEvent& e) { watched.push_back(e.Describe()); });
    engine::Services::SetAnalytics(&desktop);

    Analytics::Init();
    Analytics::RegisterGameStart("intro_1");
    // Moves the stamp from 09:00:00 to 09:01:05 for the events that follow.
    game.services.clock.Advance(65);
    Analytics::RegisterGameEnd("intro_1", 0);
    Analytics::RegisterEvent("level_failed_intro_1\"\n");

    // Read while the client is still alive, so each line must already have reached the file.
    std::ifstream in(engine::JsonLinesAnalytics::FilePath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              R"({"time":"2026-03-02T09:00:00","kind":"progression_start","name":"intro_1"})");
    // A score of 0 is still written out.
    EXPECT_EQ(
        lines[1],
        R"({"time":"2026-03-02T09:01:05","kind":"progression_complete","name":"intro_1","score":0})");
    // A name that would break the line is escaped, not written raw.
    EXPECT_EQ(
        lines[2],
        R"({"time":"2026-03-02T09:01:05","kind":"design","name":"level_failed_intro_1\"\n"})");
    // Watchers get the name with its raw quote and newline; only the file's copy is escaped.
    EXPECT_EQ(watched, (std::vector<std::string>{"progression_start intro_1",
                                                 "progression_complete intro_1 score 0",
                                                 "design level_failed_intro_1\"\n"}));
}

} // namespace
