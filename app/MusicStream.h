#pragma once

#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstdint>
#include <mutex>

// The one piece of music, streamed: the mixer's music hook pulls samples from
// the clip as it plays, resampled on the fly, instead of converting the whole
// (long) clip up front. The game thread sets what plays; the audio thread pulls.
class MusicStream {
public:
    // Starts `clip` from `seconds` into it at `volume` (0..1).
    void Play(engine::AudioClipRef clip, double seconds, bool loop, float volume);
    void Stop();
    void SetVolume(float volume) { volume_ = volume; }
    void SetLoop(bool loop);
    // Paused music is silent and keeps its place.
    void SetPaused(bool paused) { paused_ = paused; }

    bool playing() const;
    const engine::AudioClip* clip() const;
    double positionSeconds() const;

    // Fills `bytes` of interleaved 16-bit stereo at `device_rate`; silence when
    // nothing plays. Called on the audio thread.
    void Pull(uint8_t* stream, int bytes, int device_rate);

private:
    mutable std::mutex mutex_;
    engine::AudioClipRef clip_;
    double position_ = 0.0; // in the clip's samples
    bool loop_ = false;
    std::atomic<float> volume_{1.0f};
    std::atomic<bool> paused_{false};
};
