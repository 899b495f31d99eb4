#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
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
    // A clip whose `sample_count` samples are made by `make` the first time
    // anyone asks for them: a run that never plays it never pays for it.
    // `make` must return exactly that many.
    AudioClip(std::string name, size_t sample_count, int sample_rate,
              std::function<std::vector<float>()> make);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool hasSamples() const { return sample_count_ > 0; }
    // Makes them on the first call (from any thread).
    const std::vector<float>& samples() const;
    int sampleRate() const { return sample_rate_; }
    // Whether the samples exist yet.
    bool made() const { return made_.load(std::memory_order_acquire); }

private:
    std::string name_;
    float length_ = 0.0f;
    size_t sample_count_ = 0;
    int sample_rate_ = 0;
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> made_{true};
};

// Clips are shared: a catalogue holds them and any number of sources play them.
using AudioClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
