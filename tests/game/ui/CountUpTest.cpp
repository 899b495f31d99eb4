#include "game/ui/CountUp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

using game::CountUp;

// Any change, a run's pay or a fortune, rolls in the same time and lands on
// its value exactly; on the way it only ever moves toward it.
TEST(CountUpTest, AnyChangeRollsInItsDurationTowardTheValueAndLandsOnIt) {
    struct Case {
        int32_t from, to;
    };
    const Case cases[] = {
        {0, 7},
        {1200, 15600},
        {90000, 1500}, // a purchase counts down
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        CountUp n;
        n.duration = 1.0f;
        n.Jump(c.from);
        EXPECT_FALSE(n.Rolling());
        n.RollTo(c.to);
        int64_t last = c.from;
        for (int frame = 0; frame < 59; ++frame) {
            n.Step(1.0f / 60.0f);
            const int64_t shown = n.Shown();
            EXPECT_GE((shown - last) * (c.to > c.from ? 1 : -1), 0) << "never backwards";
            last = shown;
            if (frame == 29 && std::abs(int64_t{c.to} - c.from) > 100) {
                EXPECT_TRUE(n.Rolling()) << "half way, still on its way";
            }
        }
        n.Step(1.0f / 30.0f);
        EXPECT_EQ(n.Shown(), c.to);
        EXPECT_FALSE(n.Rolling());
    }
}

// Eased: most of the change shows early, the last digits settle.
TEST(CountUpTest, ANewValueMidRollStartsFromWhatIsShownAndTheRollEases) {
    CountUp n;
    n.duration = 1.0f;
    n.Jump(0);
    n.RollTo(1000);
    n.Step(0.5f);
    EXPECT_GT(n.Shown(), 800) << "half the time shows more than half the change";
    const int32_t mid = n.Shown();
    n.RollTo(2000);
    EXPECT_EQ(n.Shown(), mid) << "no jump when the target moves";
    n.Step(0.01f);
    EXPECT_GE(n.Shown(), mid);
    n.Step(1.0f);
    EXPECT_EQ(n.Shown(), 2000);

    n.Jump(5);
    EXPECT_EQ(n.Shown(), 5);
    n.duration = 0.0f; // no roll at all: the value at once
    n.RollTo(9);
    n.Step(0.0f);
    EXPECT_EQ(n.Shown(), 9);
}

} // namespace
