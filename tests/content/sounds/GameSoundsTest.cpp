#include "content/sounds/GameSounds.h"

#include "game/services/ClipLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

using content::GameSounds;

// Every clip is listed with its length before it is synthesised; a length that
// disagreed with the samples would cut a sting short or leave a source
// "playing" silence.
TEST(GameSounds, EveryClipKnowsItsLengthBeforeItIsMadeAndKeepsItAfter) {
    GameSounds::Register();
    const auto clips = game::ClipLibrary::All();
    ASSERT_TRUE(game::ClipLibrary::Has(GameSounds::kLose));
    for (const engine::AudioClipRef& clip : clips) {
        SCOPED_TRACE(clip->name());
        ASSERT_TRUE(clip->hasSamples());
        const float promised = clip->length();
        const size_t made = clip->samples().size();
        EXPECT_TRUE(clip->made());
        EXPECT_EQ(made, static_cast<size_t>(std::lround(promised * clip->sampleRate())));
        EXPECT_FLOAT_EQ(clip->length(), promised);
    }
}

} // namespace
