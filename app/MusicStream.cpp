/*
 * Keeps one clip and a fractional position in it, both guarded by one mutex, and turns them into
 * stereo output a buffer at a time. Play and Stop replace or drop the clip, while Pull moves the
 * position on and lets go of a clip that has run out without looping, which is what makes
 * playing() false.
 */
#include "MusicStream.h"

#include "ClipResampler.h"

#include <cmath>
#include <cstring>

void MusicStream::Play(engine::AudioClipRef clip, double seconds, bool loop, float volume) {
    std::lock_guard lock(mutex_);
    clip_ = clip && clip->hasSamples() ? std::move(clip) : nullptr;
    position_ = clip_ ? std::max(seconds, 0.0) * clip_->sampleRate() : 0.0;
    loop_ = loop;
    volume_ = volume;
}

void MusicStream::Stop() {
    std::lock_guard lock(mutex_);
    clip_.reset();
    position_ = 0.0;
}

void MusicStream::SetLoop(bool loop) {
    std::lock_guard lock(mutex_);
    loop_ = loop;
}

bool MusicStream::playing() const {
    std::lock_guard lock(mutex_);
    return clip_ != nullptr;
}

const engine::AudioClip* MusicStream::clip() const {
    std::lock_guard lock(mutex_);
    return clip_.get();
}

double MusicStream::positionSeconds() const {
    std::lock_guard lock(mutex_);
    return clip_ ? position_ / clip_->sampleRate() : 0.0;
}

void MusicStream::Pull(uint8_t* stream, int bytes, int device_rate) {
    // The whole buffer starts as silence, so returning early, even halfway through when the clip
    // ends, leaves no stale sound in the rest.
    std::memset(stream, 0, static_cast<size_t>(bytes));
    std::lock_guard lock(mutex_);
    if (!clip_ || device_rate <= 0 || paused_) {
        return;
    }
    const auto& samples = clip_->samples();
    const double size = static_cast<double>(samples.size());
    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz device moves on by 0.5 each
    // frame.
    const double step = static_cast<double>(clip_->sampleRate()) / device_rate;
    const float volume = volume_;
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int frames = bytes / 4;
    for (int f = 0; f < frames; ++f) {
        if (position_ >= size) {
            if (!loop_) {
                clip_.reset();
                return;
            }
            // The remainder is kept rather than reset to 0, so the loop stays in time: with 1000
            // samples, 1000.5 goes on at 0.5.
            position_ = std::fmod(position_, size);
        }
        const int16_t v =
            ClipResampler::ToPcm(ClipResampler::SampleAt(samples, position_) * volume);
        out[f * 2] = v;
        out[f * 2 + 1] = v;
        position_ += step;
    }
}
