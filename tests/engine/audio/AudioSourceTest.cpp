/*
 * Checks clips, which know their length with or without samples, and sources, which play them as
 * the scene steps. A source needs a clip before Play does anything, and then ends by itself once
 * the clip's length has passed in unscaled time, unless it loops. What is heard is the source's
 * volume scaled by the listener's. The listener volume and the list of live sources are static, so
 * they are shared by all the tests in the process.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::Vec3;
using engine::test::TestScene;

// Gives a clip with a length and no samples. Each call makes a new object, so two clips of equal
// length still count as different ones.
std::shared_ptr<const AudioClip> Clip(float seconds) {
    return std::make_shared<const AudioClip>("clip", seconds);
}

TEST(AudioClip, LengthComesFromTheSamplesWhenThereAreAny) {
    EXPECT_FLOAT_EQ(AudioClip("beep", 1.5f).length(), 1.5f);
    EXPECT_FALSE(AudioClip("beep", 1.5f).hasSamples());
    EXPECT_FLOAT_EQ(AudioClip("bad", -2.0f).length(), 0.0f);
    // 11025 samples at 22050 a second last 0.5 s.
    const AudioClip synth("cry", std::vector<float>(22050 / 2, 0.25f), 22050);
    EXPECT_FLOAT_EQ(synth.length(), 0.5f);
    EXPECT_TRUE(synth.hasSamples());
    EXPECT_EQ(synth.sampleRate(), 22050);
}

TEST(AudioClip, MadeSamplesAreMadeOnceOnFirstUseWhicheverThreadAsksFirst) {
    // Atomic because the maker runs on whichever thread asks first.
    std::atomic<int> made{0};
    const AudioClip clip("music", 44100, 22050, [&made] {
        ++made;
        return std::vector<float>(44100, 0.5f);
    });
    // Known in full before anything is made: a source can play it and end it.
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    EXPECT_TRUE(clip.hasSamples());
    EXPECT_FALSE(clip.made());
    EXPECT_EQ(made, 0);

    // Each thread writes its own slot and the join comes before they are compared, so the slots
    // need no lock. Equal addresses show that both threads got the same buffer and not equal
    // copies.
    const std::vector<float>* seen[2] = {};
    std::thread other([&] { seen[0] = &clip.samples(); });
    seen[1] = &clip.samples();
    other.join();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip.made());
    EXPECT_EQ(seen[0], seen[1]);
    ASSERT_EQ(clip.samples().size(), 44100u);
    EXPECT_EQ(clip.samples()[123], 0.5f);
}

TEST(AudioSource, PlayingEndsWhenTheClipHasRunItsLengthInWallClockTime) {
    struct Case {
        float length;
        float time_scale;
        bool loop;
        float after;
        bool playing;
    };
    const Case cases[] = {
        {1.0f, 1.0f, false, 0.9f, true},  {1.0f, 1.0f, false, 1.1f, false},
        {1.0f, 0.5f, false, 1.1f, false}, // slow motion does not stretch it
        {1.0f, 0.0f, false, 1.1f, false}, // nor does a paused game
        {1.0f, 1.0f, true, 5.5f, true},   {0.0f, 1.0f, false, 0.0f, false},
    };
    // A 1 s clip still plays at 0.9 s and has ended at 1.1 s whatever the time scale. The loop is
    // still going at 5.5 s, and a clip of length 0 is over without any time passing.
    for (const Case& c : cases) {
        TestScene scene(false);
        scene.world().time().SetTimeScale(c.time_scale);
        auto* source = scene.Add("Channel", Vec3(0.0f))->AddComponent<AudioSource>();
        source->SetClip(Clip(c.length));
        source->SetLoop(c.loop);
        source->Play();
        scene.Seconds(c.after, 0.05f);
        EXPECT_EQ(source->isPlaying(), c.playing)
            << c.length << " " << c.time_scale << " " << c.loop << " " << c.after;
    }
}

TEST(AudioSource, PlayRestartsStopEndsAndANewClipStopsTheOld) {
    TestScene scene(false);
    auto* source = scene.Add("Channel", Vec3(0.0f))->AddComponent<AudioSource>();
    source->Play(); // no clip: nothing
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 0u);

    source->SetClip(Clip(2.0f));
    source->Play();
    scene.Seconds(1.5f, 0.05f);
    EXPECT_NEAR(source->time(), 1.5f, 1e-3f);
    source->Play();
    // The first Play, made without a clip, was not counted.
    EXPECT_EQ(source->playCount(), 2u);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // 3 s have passed since the first start but only 1.5 s since the second, so 0.5 s of the clip
    // remains.
    scene.Seconds(1.5f, 0.05f);
    EXPECT_TRUE(source->isPlaying()); // the restart put the end 2 s later
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->SetClip(Clip(2.0f)); // another clip, even of the same length
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, EndingALoopLetsTheRoundFinish) {
    TestScene scene(false);
    auto* source = scene.Add("Music", Vec3(0.0f))->AddComponent<AudioSource>();
    source->SetClip(Clip(1.0f));
    source->SetLoop(true);
    source->Play();
    scene.Seconds(3.25f, 0.05f);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    // At 3.25 s the source is 0.25 s into its fourth round. Without the loop it runs to the end of
    // that round at 4 s: still playing at 3.95 s, ended at 4.05 s. Comparing the total time with
    // the 1 s length would cut it off here.
    source->SetLoop(false);
    EXPECT_TRUE(source->isPlaying());
    scene.Seconds(0.7f, 0.05f);
    EXPECT_TRUE(source->isPlaying());
    scene.Seconds(0.1f, 0.05f);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, SettingsAreKeptInRangeAndTheListenerScalesWhatIsHeard) {
    TestScene scene(false);
    auto* source = scene.Add("Channel", Vec3(0.0f))->AddComponent<AudioSource>();
    EXPECT_EQ(source->priority(), 128);
    EXPECT_FALSE(source->playOnAwake());
    source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    // Values out of range are clamped, not refused: volume to 0..1 and priority to at most 256.
    source->SetPriority(400);
    EXPECT_EQ(source->priority(), 256);

    source->SetVolume(0.8f);
    source->SetClip(Clip(10.0f));
    source->Play();
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.8f);
    AudioListener::SetVolume(0.0f); // the player's sound switch
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.0f);
    EXPECT_TRUE(source->isPlaying()); // silenced, still playing
    // Clamped to 1, which also puts the shared listener volume back to full for the tests that run
    // after this one.
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // Deactivating the object ends playback, unlike the silent listener above.
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.0f);
}

TEST(AudioSource, LiveSourcesAreListedForTheFrontEndAndPlayOnAwakeStartsThem) {
    TestScene scene(false);
    // The list may already hold other sources, so positions and counts are taken relative to its
    // size here.
    const size_t before = AudioSource::All().size();
    auto* music = scene.Add("Music", Vec3(0.0f))->AddComponent<AudioSource>();
    music->SetClip(Clip(30.0f));
    music->SetPlayOnAwake(true);
    auto* ui = scene.Add("Ui", Vec3(0.0f))->AddComponent<AudioSource>();
    ASSERT_EQ(AudioSource::All().size(), before + 2);
    EXPECT_EQ(AudioSource::All()[before], music);
    EXPECT_FALSE(music->isPlaying());
    // Play on awake takes effect on the first frame, not when the flag or the clip is set.
    scene.Frames(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(ui->isPlaying());
    scene.world().Destroy(&music->gameObject());
    // The destroyed source leaves the list by the end of this frame, and the later one moves up
    // into its place.
    scene.Frames(1);
    ASSERT_EQ(AudioSource::All().size(), before + 1);
    EXPECT_EQ(AudioSource::All()[before], ui);
}

} // namespace
