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
    std::vector<std::string> names(std::begin(GameSounds::kMusic), std::end(GameSounds::kMusic));
    names.insert(names.end(), std::begin(GameSounds::kCries), std::end(GameSounds::kCries));
    names.insert(names.end(), {GameSounds::kWin, GameSounds::kLose, GameSounds::kThrow,
                               GameSounds::kPlace, GameSounds::kMenu});
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::AudioClipRef clip = game::ClipLibrary::Get(name);
        ASSERT_NE(clip, nullptr);
        ASSERT_TRUE(clip->hasSamples());
        const float promised = clip->length();
        const size_t made = clip->samples().size();
        EXPECT_TRUE(clip->made());
        EXPECT_EQ(made, static_cast<size_t>(std::lround(promised * clip->sampleRate())));
        EXPECT_FLOAT_EQ(clip->length(), promised);
    }
}

} // namespace
