/*
 * Tracks playback by the clock alone. Play notes the unscaled time, and isPlaying and time() work
 * out the rest from the time elapsed and the clip's length when asked. playing_ stays set after a
 * clip runs out, so isPlaying is what tells whether it still sounds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Setting the clip already held lets it play on; a different one stops the source.
void AudioSource::SetClip(AudioClipRef clip) {
    if (clip != clip_) {
        playing_ = false;
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetLoop(bool loop) {
    if (loop_ && !loop && playing_ && clip_ && clip_->length() > 0.0f) {
        // Keep the place in the current round, so it plays out to the end.
        const double length = clip_->length();
        // With a 2 s clip 5 s in, the start moves to 1 s ago, leaving 1 s to play; unmoved, the 5
        // s elapsed would end it at once.
        started_at_ = Now() - std::fmod(Elapsed(), length);
    }
    loop_ = loop;
}

void AudioSource::SetPriority(int p) {
    priority_ = std::clamp(p, 0, 256);
}

double AudioSource::Now() const {
    return world().time().unscaledTime();
}

double AudioSource::Elapsed() const {
    return Now() - started_at_;
}

void AudioSource::Play() {
    if (!clip_) {
        return;
    }
    playing_ = true;
    started_at_ = Now();
    ++play_count_;
}

void AudioSource::Stop() {
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_ || !IsActiveAndEnabled()) {
        return false;
    }
    // A looping clip of zero length has no round to repeat, so it does not count as playing.
    return loop_ ? clip_->length() > 0.0f : Elapsed() < clip_->length();
}

float AudioSource::time() const {
    if (!playing_ || !clip_ || clip_->length() <= 0.0f) {
        return 0.0f;
    }
    const double length = clip_->length();
    const double elapsed = Elapsed();
    return static_cast<float>(loop_ ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

float AudioSource::audibleVolume() const {
    return isPlaying() ? volume_ * AudioListener::volume() : 0.0f;
}

void AudioSource::Start() {
    if (play_on_awake_) {
        Play();
    }
}

void AudioSource::OnAttach() {
    all_.push_back(this);
}

// Undoes OnAttach, so that all_ does not keep a source past its detach.
void AudioSource::OnDetach() {
    std::erase(all_, this);
}

} // namespace engine
