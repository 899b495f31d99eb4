/*
 * Checks the clock's text form and how it advances with a world it follows.
 */
#include "GameClock.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

TEST(GameClock, ReadsAndWritesInstantsToTheTick) {
    struct Case {
        const char* text;
        const char* written; // null: refused
    };
    // A fraction is padded to seven digits when written, so .1 becomes .1000000; eight digits are
    // refused.
    const Case cases[] = {
        {"2026-12-24T09:45:25", "2026-12-24T09:45:25.0000000"},
        {"2026-12-24T09:45:25.1", "2026-12-24T09:45:25.1000000"},
        {"2000-02-29T23:59:59.9999999", "2000-02-29T23:59:59.9999999"},
        {"2026-12-24 09:45:25", nullptr},
        {"2026-12-24T24:00:00", nullptr},
        {"2026-12-24T09:45:25.", nullptr},
        {"2026-12-24T09:45:25.12345678", nullptr},
        {"2026-12-24T09:-5:25", nullptr},
        {"2026-12-24", nullptr},
    };
    for (const Case& c : cases) {
        const auto t = GameClock::Parse(c.text);
        if (!c.written) {
            EXPECT_FALSE(t) << c.text;
            continue;
        }
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(GameClock::Format(*t), c.written);
    }

    // It runs on with the frames' unscaled time, from wherever it was set.
    GameClock clock(*GameClock::Parse("2026-12-24T23:59:59"));
    engine::World world;
    clock.Follow(&world.time());
    // Half speed must not slow the clock: sixty steps of 1/60 still add one second and cross
    // midnight.
    world.time().SetTimeScale(0.5f);
    for (int i = 0; i < 60; ++i) {
        world.Step(1.0f / 60.0f);
    }
    // Nineteen characters end at the seconds, leaving out any ticks the float steps add up to.
    EXPECT_EQ(GameClock::Format(clock.Now()).substr(0, 19), "2026-12-25T00:00:00");
    clock.Set(*GameClock::Parse("2027-01-01T00:00:00"));
    // The clock still follows the world after Set.
    world.Step(0.1f);
    EXPECT_EQ(GameClock::Format(clock.Now()), "2027-01-01T00:00:00.1000000");
}

} // namespace
