/*
 * Drives the audio service with named channels in a small stepped world and inspects the engine
 * sources behind them. The fixture builds one service with preloaded channels; the tests then
 * start and stop sounds or music, directly or through an animation component, and read clip,
 * volume, loop and time from the source that GetChannel returns. A clip's playback time moves on
 * as the world is stepped, so the order of play calls and steps decides whether a channel is busy
 * or free. Clips are compared by shared pointer, so the same object must come out as went in.
 */
#include "game/services/TheAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/services/ClipLibrary.h"
#include "game/services/PlayAudioAnim.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioClipRef;

class TheAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The channel list is filled in after AddComponent has returned, so the service has to
        // read it later than that. The first test expects "ui" and "enemy" without having stepped
        // a frame.
        world.Build([&] {
            auto* o = world.CreateObject("Audio");
            audio = o->AddComponent<TheAudio>();
            audio->preload_channels = {"ui", "", "enemy"};
        });
    }
    // Adding a half before the cast rounds to the nearest frame count: 0.6 s gives 30.5, cut to 30
    // steps of 0.02 s. Without it a product just below a whole number would lose a frame.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) {
            world.Step(0.02f);
        }
    }

    engine::World world;
    TheAudio* audio = nullptr;
    AudioClipRef short_clip = std::make_shared<AudioClip>("short", 0.5f);
    // This clip and the next have the same length but are separate objects, so a pointer
    // comparison tells which of them a source holds.
    AudioClipRef long_clip = std::make_shared<AudioClip>("long", 3.0f);
    AudioClipRef other_clip = std::make_shared<AudioClip>("other", 3.0f);
};

TEST_F(TheAudioTest, PreloadedChannelsAreChildSourcesOfTheService) {
    EXPECT_EQ(TheAudio::Get(), audio);
    EXPECT_TRUE(audio->DoesChannelExist("ui"));
    EXPECT_TRUE(audio->DoesChannelExist("enemy"));
    EXPECT_FALSE(audio->DoesChannelExist("")); // an empty name makes no channel
    EXPECT_EQ(audio->channels.size(), 2u);
    engine::AudioSource* ui = audio->GetChannel("ui");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->gameObject().name(), "AudioChannel-ui");
    EXPECT_EQ(ui->transform().parent(), &audio->transform());
    EXPECT_EQ(ui->priority(), 128);
    EXPECT_FALSE(ui->loop());
    EXPECT_FALSE(ui->playOnAwake());
    EXPECT_FALSE(ui->isPlaying());
}

TEST_F(TheAudioTest, ChannelsPlayTogetherAndABusyOneDropsOrRestartsBySoundPriority) {
    audio->PlaySound("enemy", long_clip, 0.5f, false);
    // This channel is not in the preload list, so playing on it creates it. It is the third one in
    // the count at the end.
    audio->PlaySound("victory", other_clip, 0.8f, true);
    EXPECT_TRUE(audio->IsPlaying("enemy"));
    EXPECT_TRUE(audio->IsPlaying("victory"));

    Seconds(1.0f);
    engine::AudioSource* enemy = audio->GetChannel("enemy");
    audio->PlaySound("enemy", other_clip, 0.9f, false); // busy: dropped
    EXPECT_EQ(enemy->clip(), long_clip);
    EXPECT_FLOAT_EQ(enemy->volume(), 0.5f);
    // Fifty steps bring the clip to about 1.0 s. The looser bound allows for rounding and still
    // shows that the dropped call did not rewind it.
    EXPECT_GT(enemy->time(), 0.9f);

    audio->PlaySound("enemy", other_clip, 0.9f, true); // interrupts from the start
    EXPECT_EQ(enemy->clip(), other_clip);
    EXPECT_FLOAT_EQ(enemy->volume(), 0.9f);
    EXPECT_FLOAT_EQ(enemy->time(), 0.0f);
    EXPECT_EQ(audio->GetChannel("enemy"), enemy); // the same source, reused
    EXPECT_EQ(audio->channels.size(), 3u);
}

TEST_F(TheAudioTest, AQuietSoundPlaysOnceTheChannelsClipHasFinished) {
    audio->PlaySound("ui", short_clip, 0.8f, false);
    // Thirty steps reach 0.6 s, past the 0.5 s clip, so the channel is free again and the next
    // sound gets through although it may not interrupt.
    Seconds(0.6f);
    EXPECT_FALSE(audio->IsPlaying("ui"));
    audio->PlaySound("ui", long_clip, 0.8f, false);
    EXPECT_TRUE(audio->IsPlaying("ui"));
    EXPECT_EQ(audio->GetChannel("ui")->clip(), long_clip);
    audio->StopSound("ui");
    EXPECT_FALSE(audio->IsPlaying("ui"));
}

TEST_F(TheAudioTest, MissingClipsAndNamesAndChannelsCreateAndChangeNothing) {
    audio->PlaySound("new", AudioClipRef{}, 0.8f, true);
    audio->PlaySound("", long_clip, 0.8f, true);
    audio->PlaySound("named", "no such clip", 0.8f, true);
    // Asking about or stopping an unknown channel must not create it as a side effect; the count
    // of two below would give that away.
    EXPECT_FALSE(audio->IsPlaying("never"));
    audio->StopSound("never");
    audio->StopSound("");
    audio->StopMusic(); // before any music
    audio->PlayMusic(AudioClipRef{}, 0.4f, true);
    EXPECT_EQ(audio->channels.size(), 2u);
    EXPECT_EQ(audio->GetChannel("never"), nullptr);
    EXPECT_FALSE(audio->DoesChannelExist(TheAudio::kMusicChannel));
}

TEST_F(TheAudioTest, MusicLoopsOnItsOwnChannelAndRestartsEvenWhenAlreadyPlaying) {
    audio->PlayMusic(long_clip, 0.4f, true);
    engine::AudioSource* music = audio->GetChannel("_MUSIC_");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    Seconds(4.0f); // past the clip's end: the loop keeps it going
    EXPECT_TRUE(audio->IsPlaying("_MUSIC_"));
    // Four seconds into a looping 3 s clip leave the playback time near 1 s, well above this
    // bound.
    EXPECT_GT(music->time(), 0.5f);
    // Same clip and same volume, so the time going back to zero is what shows a restart.
    audio->PlayMusic(long_clip, 0.4f, true);
    EXPECT_FLOAT_EQ(music->time(), 0.0f);
    audio->StopMusic();
    EXPECT_FALSE(audio->IsPlaying("_MUSIC_"));
}

TEST_F(TheAudioTest, ClipsByNameComeFromTheLibrary) {
    // The source is expected to hold the clip right after the play call, so the name has to be
    // registered first.
    ClipLibrary::Register("sfx_test_busted", short_clip);
    audio->PlaySound("victory", "sfx_test_busted", 0.8f, true);
    EXPECT_EQ(audio->GetChannel("victory")->clip(), short_clip);
    ClipLibrary::Register("music_test", long_clip);
    audio->PlayMusic("music_test", 0.4f, true);
    EXPECT_EQ(audio->GetChannel("_MUSIC_")->clip(), long_clip);
}

TEST_F(TheAudioTest, MusicFromAListPlaysOneOfItsClipsAndFromAnEmptyListNone) {
    engine::ScopedTestServices services;
    audio->PlayMusicFrom({}, 0.4f);
    EXPECT_EQ(audio->GetChannel("_MUSIC_"), nullptr);

    ClipLibrary::Register("music_test_a", long_clip);
    ClipLibrary::Register("music_test_b", other_clip);
    bool heard_a = false;
    bool heard_b = false;
    // The two flags latch once set, so hearing each clip a single time is enough. With an even,
    // independent pick, 40 rounds would miss one of the two clips with a chance of 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        audio->PlayMusicFrom({"music_test_a", "music_test_b"}, 0.4f);
        engine::AudioSource* music = audio->GetChannel("_MUSIC_");
        ASSERT_NE(music, nullptr);
        EXPECT_TRUE(music->loop());
        heard_a = heard_a || music->clip() == long_clip;
        heard_b = heard_b || music->clip() == other_clip;
    }
    EXPECT_TRUE(heard_a && heard_b) << "the pick covers the whole list";
}

TEST_F(TheAudioTest, AnimationSoundsGoThroughTheServiceWithoutInterrupting) {
    auto* anim = world.CreateObject("Animated")->AddComponent<PlayAudioAnim>();
    EXPECT_EQ(anim->channel, "animation");
    EXPECT_FLOAT_EQ(anim->volume, 0.8f);
    anim->PlaySound(long_clip);
    EXPECT_TRUE(audio->IsPlaying("animation"));
    anim->PlaySound(other_clip); // busy: dropped
    EXPECT_EQ(audio->GetChannel("animation")->clip(), long_clip);
    // A new channel name gives the next sound a free source, so the clip that was just dropped now
    // plays, at the new volume.
    anim->SetChannel("steps");
    anim->SetVolume(0.3f);
    anim->PlaySound(other_clip);
    EXPECT_FLOAT_EQ(audio->GetChannel("steps")->volume(), 0.3f);
}

} // namespace
} // namespace game
