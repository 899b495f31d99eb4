#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: its name, its length, and, when content made one, the samples the
// front end plays (mono, -1 to 1, at the given rate). The engine itself only
// needs the length, to know when a source has finished.
class AudioClip {
public:
    // A clip known only by its length, as tests and silent builds use.
    AudioClip(std::string name, float length_seconds);
    // A clip with samples; its length follows from them.
    AudioClip(std::string name, std::vector<float> samples, int sample_rate);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool hasSamples() const { return !samples_.empty(); }
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sample_rate_; }

private:
    std::string name_;
    float length_ = 0.0f;
    std::vector<float> samples_;
    int sample_rate_ = 0;
};

// Clips are shared: a catalogue holds them and any number of sources play them.
using AudioClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
