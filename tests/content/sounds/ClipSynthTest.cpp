/*
 * Makes synthesised clips and judges them as plain sample vectors, with no world or audio output
 * involved. A table pairs a clip's name and allowed length with a function that makes it, so one
 * loop can put cries, music, stings and effects through the same checks. A second test compares
 * variants with one another and probes variant numbers outside the range.
 */
#include "content/sounds/ClipSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using content::ClipSynth;

struct Made {
    std::string name;
    // Kept as a function rather than samples, so the test can make the clip twice and compare the
    // results.
    std::function<std::vector<float>()> make;
    float min_seconds, max_seconds;
};

std::vector<Made> EveryClip() {
    std::vector<Made> all;
    for (int v = 0; v < ClipSynth::kDeathCryVariants; ++v) {
        // The index is captured by value because the lambda runs after this loop has ended.
        all.push_back(
            {"cry " + std::to_string(v), [v] { return ClipSynth::DeathCry(v); }, 0.3f, 1.0f});
    }
    for (int v = 0; v < ClipSynth::kRunMusicVariants; ++v) {
        all.push_back(
            {"music " + std::to_string(v), [v] { return ClipSynth::RunMusic(v); }, 4.0f, 20.0f});
    }
    all.push_back({"win", [] { return ClipSynth::WinSting(); }, 1.0f, 3.0f});
    all.push_back({"lose", [] { return ClipSynth::LoseSting(); }, 1.5f, 4.0f});
    all.push_back({"throw", [] { return ClipSynth::ThrowSwish(); }, 0.2f, 0.6f});
    all.push_back({"place", [] { return ClipSynth::PlaceThump(); }, 0.2f, 0.6f});
    return all;
}

// What a speaker needs of every clip: a sane length, no sample out of range or
// not a number, something audible, no click at either end, the same samples
// every time.
TEST(ClipSynth, EveryClipIsAudibleInRangeClickFreeAndRepeatable) {
    for (const Made& m : EveryClip()) {
        SCOPED_TRACE(m.name);
        const std::vector<float> s = m.make();
        const float seconds = static_cast<float>(s.size()) / ClipSynth::kSampleRate;
        EXPECT_GE(seconds, m.min_seconds);
        EXPECT_LE(seconds, m.max_seconds);
        double energy = 0.0;
        for (const float x : s) {
            ASSERT_TRUE(std::isfinite(x));
            ASSERT_LE(std::abs(x), 1.0f);
            energy += static_cast<double>(x) * x;
        }
        // Root mean square, so one spike in silence doesn't pass as sound. A steady sine of
        // amplitude 0.1 gives about 0.071 and passes; amplitude 0.05 gives about 0.035 and fails.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.05);
        EXPECT_LT(std::abs(s.front()), 0.02f);
        EXPECT_LT(std::abs(s.back()), 0.02f);
        EXPECT_EQ(s, m.make());
    }
}

TEST(ClipSynth, VariantsSoundDifferentAndOutOfRangeVariantsClamp) {
    EXPECT_NE(ClipSynth::DeathCry(0), ClipSynth::DeathCry(1));
    EXPECT_NE(ClipSynth::RunMusic(0), ClipSynth::RunMusic(1));
    EXPECT_EQ(ClipSynth::DeathCry(-3), ClipSynth::DeathCry(0));
    EXPECT_EQ(ClipSynth::DeathCry(99), ClipSynth::DeathCry(ClipSynth::kDeathCryVariants - 1));
}

} // namespace
