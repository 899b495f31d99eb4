/*
 * Checks how a command line turns into AppOptions: one test reads accepted flags back field by
 * field, the other expects rejected ones to yield a message. Both go through a local Parse, whose
 * variant holds either the options or the error text. The tests share no state, so they can run in
 * any order.
 */
#include "AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Taking a vector lets the tests pass a braced list; the views point at literals, which outlive
// the call.
std::variant<AppOptions, std::string> Parse(std::vector<std::string_view> args) {
    return AppOptions::Parse(args);
}

TEST(AppOptions, ReadsEveryFlag) {
    const auto parsed = Parse(
        {"--headless", "--seconds",  "2.5",      "--frames",   "90",      "--seed",
         "42",         "--scene",    "Map",      "--input",    "in.txt",  "--screenshot",
         "s.png",      "--events",   "--stats",  "--data-dir", "/tmp/d",  "--size",
         "320x480",    "--no-vsync", "--record", "r.rec",      "--clock", "2026-12-24T09:45:25",
         "--autoplay", "--skill",    "novice"});
    // The streamed std::get runs only when the check fails, which is when the variant holds the
    // string.
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << std::get<std::string>(parsed);
    const AppOptions& o = std::get<AppOptions>(parsed);
    EXPECT_TRUE(o.headless && o.events && o.stats && !o.vsync);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.frames, 90u);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.scene, "Map");
    EXPECT_TRUE(o.scene_given);
    EXPECT_EQ(o.input_file, "in.txt");
    EXPECT_EQ(o.screenshot_file, "s.png");
    EXPECT_EQ(o.data_dir, "/tmp/d");
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.record_file, "r.rec");
    ASSERT_TRUE(o.clock);
    EXPECT_EQ(*o.clock, engine::DateTime::FromCivil(2026, 12, 24, 9, 45, 25));
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.skill, "novice");

    // Parsed on its own because --level is refused next to --scene, which the long list above
    // contains.
    const auto level = Parse({"--level", "city_1"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(level));
    EXPECT_EQ(std::get<AppOptions>(level).level, "city_1");

    const AppOptions d = std::get<AppOptions>(Parse({}));
    EXPECT_EQ(d.scene, "Start");
    // The optional fields count as true once set, even to 0, so this demands that they be empty.
    EXPECT_FALSE(d.scene_given || d.headless || d.seconds || d.frames || d.seed || d.clock ||
                 d.autoplay);
    EXPECT_EQ(d.skill, "expert");
    EXPECT_EQ(d.width, 540);
    EXPECT_EQ(d.height, 960);
}

TEST(AppOptions, BadArgumentsGetAMessageNamingTheProblem) {
    struct Case {
        std::vector<std::string_view> args;
        const char* says;
    };
    // `says` is a fragment to look for, not the whole message. Some rows sit on an edge: seed
    // 4294967296 is one more than the largest 32-bit unsigned value, and 0x100 splits at the x
    // into a width of 0 and a height of 100.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "positive number"},
        {{"--seconds", "0"}, "positive number"},
        {{"--seconds", "1.2.3"}, "positive number"},
        {{"--seconds", "inf"}, "positive number"},
        {{"--frames", "0"}, "above 0"},
        {{"--frames", "12x"}, "above 0"},
        {{"--seed", "4294967296"}, "4294967295"},
        {{"--seed", "-3"}, "4294967295"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--level"}, "--level needs a value"},
        {{"--level", "city_1", "--scene", "Map"}, "cannot go with --scene"},
        {{"--input"}, "--input needs a value"},
        {{"--record"}, "--record needs a value"},
        {{"--clock", "noon"}, "local time like"},
        {{"--size", "100"}, "WIDTHxHEIGHT"},
        {{"--size", "0x100"}, "WIDTHxHEIGHT"},
        {{"--size", "99999x100"}, "WIDTHxHEIGHT"},
        {{"--autoplay", "--skill", "pro"}, "novice, casual, expert or idle, not 'pro'"},
        {{"--autoplay", "--skill"}, "--skill needs a value"},
        {{"--skill", "casual"}, "goes with --autoplay"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.args);
        // args[0] labels the failing row, so a case needs at least one argument.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args[0];
        EXPECT_NE(std::get<std::string>(parsed).find(c.says), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

} // namespace
