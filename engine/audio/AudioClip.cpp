#include "engine/audio/AudioClip.h"

#include <cassert>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length_seconds)
    : name_(std::move(name)),
      length_(std::isfinite(length_seconds) && length_seconds > 0.0f ? length_seconds : 0.0f) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sample_rate)
    : name_(std::move(name)), samples_(std::move(samples)),
      sample_rate_(sample_rate > 0 ? sample_rate : 0) {
    assert(sample_rate > 0 && "AudioClip: samples need a positive sample rate");
    if (sample_rate_ > 0) {
        length_ = static_cast<float>(static_cast<double>(samples_.size()) / sample_rate_);
    } else {
        samples_.clear(); // samples at no known rate cannot be played
    }
}

} // namespace engine
