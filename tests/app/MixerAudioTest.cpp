/*
 * Runs the mixer on a two-channel device and checks which sources get a channel, which stream as
 * music, and when either is given up. A test changes its sources and then calls Frame(), which
 * steps the world and syncs the mixer, so results are read after that call. The music position
 * moves on the device's thread, so the streaming test waits on the clock instead of counting
 * frames.
 */
#include "MixerAudio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::AudioClip;
using engine::AudioSource;

// SDL's dummy sound device: it takes samples at the real rate and plays them
// nowhere, so the mixer runs as it would on a phone.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string error;
        // Two channels are what the tests count on: three playing sources then compete for too few
        // voices, and channels 0 and 1 are the whole device.
        if (!audio_.Open(error, 2)) {
            GTEST_SKIP() << "no sound device, not even SDL's dummy one: " << error;
        }
        // The listener's volume is static and outlives a test. It is reset before and after each
        // one, so the 0.5 set in one test cannot halve the volumes another expects.
        engine::AudioListener::SetVolume(1.0f);
    }
    void TearDown() override { engine::AudioListener::SetVolume(1.0f); }

    static engine::AudioClipRef Clip(float seconds) {
        // A 2 second clip holds 2 * 22050 = 44100 samples, all at 0.25.
        return std::make_shared<AudioClip>(
            "tone", std::vector<float>(static_cast<size_t>(seconds * 22050), 0.25f), 22050);
    }
    AudioSource* Source(engine::AudioClipRef clip, int priority = 128, float volume = 1.0f) {
        auto* s = world_.CreateObject("Sound")->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        s->SetPriority(priority);
        s->SetVolume(volume);
        return s;
    }
    void Frame() {
        world_.Step(1.0f / 60.0f);
        audio_.Sync();
    }

    // The world is declared first and so destroyed last: the mixer goes away while the sources it
    // was playing still exist.
    engine::World world_;
    MixerAudio audio_;
};

TEST_F(MixerAudioTest, EachPlayingSourceHasAChannelThatFollowsIt) {
    AudioSource* s = Source(Clip(2.0f), 128, 0.5f);
    Frame();
    EXPECT_EQ(audio_.ChannelOf(*s), -1);

    s->Play();
    Frame();
    const int c = audio_.ChannelOf(*s);
    ASSERT_GE(c, 0);
    EXPECT_TRUE(Mix_Playing(c));
    // Passing -1 reads the volume without changing it. The source's 0.5 of SDL_mixer's full 128
    // gives 64, and halving the listener's volume brings it to 32.
    EXPECT_EQ(Mix_Volume(c, -1), 64);
    engine::AudioListener::SetVolume(0.5f);
    Frame();
    EXPECT_EQ(Mix_Volume(c, -1), 32);

    s->Stop();
    Frame();
    EXPECT_EQ(audio_.ChannelOf(*s), -1);
    EXPECT_FALSE(Mix_Playing(c));

    s->Play();
    Frame();
    ASSERT_GE(audio_.ChannelOf(*s), 0);
    world_.Destroy(&s->gameObject());
    Frame();
    Frame();
    // The source is not touched after Destroy, so the check goes by channel number instead of
    // asking ChannelOf.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Mix_Playing(i)) << "a sound outlived its object on channel " << i;
    }
}

TEST_F(MixerAudioTest, WithTooFewVoicesTheLeastImportantWait) {
    // A lower number is more important: 10 and 50 take the two channels, and 200 waits although it
    // began playing before 50.
    AudioSource* high = Source(Clip(2.0f), 10);
    AudioSource* low = Source(Clip(2.0f), 200);
    AudioSource* mid = Source(Clip(2.0f), 50);
    high->Play();
    low->Play();
    mid->Play();
    Frame();
    EXPECT_GE(audio_.ChannelOf(*high), 0);
    EXPECT_GE(audio_.ChannelOf(*mid), 0);
    EXPECT_EQ(audio_.ChannelOf(*low), -1);

    // The waiting source takes the freed channel at the next sync, without a second Play().
    high->Stop();
    Frame();
    EXPECT_EQ(audio_.ChannelOf(*high), -1);
    EXPECT_GE(audio_.ChannelOf(*low), 0);
}

TEST_F(MixerAudioTest, LongLoopsStreamAsMusicAndPauseInPlace) {
    AudioSource* music = Source(Clip(12.0f));
    music->SetLoop(true);
    AudioSource* jingle = Source(Clip(12.0f)); // long, but it does not loop
    music->Play();
    jingle->Play();
    Frame();
    EXPECT_TRUE(audio_.IsMusic(*music));
    EXPECT_EQ(audio_.ChannelOf(*music), -1);
    EXPECT_GE(audio_.ChannelOf(*jingle), 0);
    EXPECT_TRUE(audio_.music().playing());

    // The device pulls the stream on its own thread, at the real rate.
    const auto waited_for = [&](auto&& done) {
        // Polls for up to 200 * 5 ms, about a second, and stops as soon as the condition holds.
        for (int i = 0; i < 200 && !done(); ++i) {
            SDL_Delay(5);
        }
        return done();
    };
    EXPECT_TRUE(waited_for([&] { return audio_.music().positionSeconds() > 0.05; }));

    audio_.SetPaused(true);
    SDL_Delay(50); // let a pull that was under way finish
    const double held = audio_.music().positionSeconds();
    SDL_Delay(150);
    EXPECT_EQ(audio_.music().positionSeconds(), held);
    audio_.SetPaused(false);
    EXPECT_TRUE(waited_for([&] { return audio_.music().positionSeconds() > held; }));

    music->Stop();
    Frame();
    EXPECT_FALSE(audio_.music().playing());
    EXPECT_FALSE(audio_.IsMusic(*music));
}

} // namespace
