/*
 * Holds a sound's length and its samples, given up front or made on first use. The constructors
 * fix the length, so reading it never runs the maker; samples() runs it under once_, and made_
 * tells other threads when samples_ can be read without waiting.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length_seconds)
    : name_(std::move(name)),
      length_(std::isfinite(length_seconds) && length_seconds > 0.0f ? length_seconds : 0.0f) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sample_rate)
    : name_(std::move(name)), sample_rate_(sample_rate > 0 ? sample_rate : 0),
      samples_(std::move(samples)) {
    assert(sample_rate > 0 && "AudioClip: samples need a positive sample rate");
    if (sample_rate_ > 0) {
        sample_count_ = samples_.size();
        // 22050 samples at 44100 per second give 0.5 seconds.
        length_ = static_cast<float>(static_cast<double>(sample_count_) / sample_rate_);
    } else {
        samples_.clear(); // samples at no known rate cannot be played
    }
}

AudioClip::AudioClip(std::string name, size_t sample_count, int sample_rate,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)), sample_rate_(sample_rate > 0 ? sample_rate : 0),
      make_(std::move(make)) {
    assert(sample_rate > 0 && make_ && "AudioClip: made samples need a rate and a maker");
    if (sample_rate_ > 0 && make_) {
        sample_count_ = sample_count;
        length_ = static_cast<float>(static_cast<double>(sample_count_) / sample_rate_);
        // made_ starts out true; clearing it sends the first samples() call to the maker.
        made_ = false;
    } else {
        make_ = nullptr;
    }
}

const std::vector<float>& AudioClip::samples() const {
    if (!made_.load(std::memory_order_acquire)) {
        // Threads arriving together wait here for the one running the maker. If it throws, the
        // flag stays unset and a later call tries again.
        std::call_once(once_, [this] {
            samples_ = make_();
            assert(samples_.size() == sample_count_ &&
                   "AudioClip: the maker returned another length than the clip declared");
            // The clip's length was promised to every source already playing it.
            samples_.resize(sample_count_, 0.0f);
            make_ = nullptr;
            // Stored last: the release pairs with the acquire above, so a thread that sees true
            // also sees the finished samples.
            made_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

} // namespace engine
