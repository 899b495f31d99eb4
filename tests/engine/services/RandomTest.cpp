/*
 * Checks the number ranges of the random sources: SeededRandom for repeatable streams and
 * ScriptedRandom, which hands out the listed values in order so that results can be worked out by
 * hand.
 */
#include "engine/services/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    engine::SeededRandom a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const float v = a.Value();
        EXPECT_EQ(v, b.Value());
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        const int n = a.Range(3, 7);
        // The result is not needed, but b must draw as often as a or the two streams would drift
        // apart.
        b.Range(3, 7);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 7);
    }
}

TEST(Random, IntegerRangeIsHalfOpenEvenAtOne) {
    struct Case {
        float value;
        int min, max, expected;
    };
    // With 0.249 the result is 0.249 x 4 = 0.996, cut to 0. A value of 1.0 would give 4, outside
    // the range, so it is held at 3. An empty or reversed range gives its min.
    const Case cases[] = {
        {0.0f, 0, 4, 0}, {0.249f, 0, 4, 0}, {0.25f, 0, 4, 1}, {0.999f, 0, 4, 3},
        {1.0f, 0, 4, 3}, {0.5f, 5, 5, 5},   {0.5f, 5, 2, 5},  {1.0f, -3, -1, -2},
    };
    for (const auto& c : cases) {
        engine::ScriptedRandom r{c.value};
        EXPECT_EQ(r.Range(c.min, c.max), c.expected)
            << c.value << " in [" << c.min << ", " << c.max << ")";
    }
}

TEST(Random, FloatRangeIsInclusive) {
    engine::ScriptedRandom r{0.0f, 1.0f, 0.5f};
    EXPECT_FLOAT_EQ(r.Range(2.0f, 4.0f), 2.0f);
    EXPECT_FLOAT_EQ(r.Range(2.0f, 4.0f), 4.0f);
    EXPECT_FLOAT_EQ(r.Range(2.0f, 4.0f), 3.0f);
}

TEST(Random, KeyFollowsTheSeedWithoutDrawing) {
    engine::SeededRandom a(42), untouched(42), other(43);
    const uint32_t key = a.Key();
    EXPECT_EQ(a.Key(), key);
    EXPECT_NE(other.Key(), key);
    // Asking for the key leaves every draw as it would have been.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Value(), untouched.Value());
    }
    EXPECT_NE(a.Key(), key); // the stream moved on, and its key with it
}

} // namespace
