/*
 * Resamples by stepping through the clip at the ratio of the two rates, blending neighbouring
 * samples and writing each result to both channels.
 */
#include "ClipResampler.h"

#include <algorithm>
#include <cmath>

float ClipResampler::SampleAt(const std::vector<float>& samples, double position) {
    if (samples.empty() || position < 0.0) {
        return 0.0f;
    }
    const auto i = static_cast<size_t>(position);
    if (i >= samples.size()) {
        return 0.0f;
    }
    const float a = samples[i];
    // Past the last sample the blend runs towards silence: with {0.2, 0.6}, position 1.5 gives
    // 0.3.
    const float b = i + 1 < samples.size() ? samples[i + 1] : 0.0f;
    const auto t = static_cast<float>(position - static_cast<double>(i));
    return a + (b - a) * t;
}

int16_t ClipResampler::ToPcm(float sample) {
    // A synthesiser's NaN must not turn into a full-scale click.
    const float s = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    // Scaling by 32767 keeps both ends in range: -1 becomes -32767 and 1 becomes 32767.
    return static_cast<int16_t>(std::lround(s * 32767.0f));
}

std::vector<int16_t> ClipResampler::ToStereo16(const engine::AudioClip& clip, int device_rate) {
    std::vector<int16_t> out;
    if (!clip.hasSamples() || clip.sampleRate() <= 0 || device_rate <= 0) {
        return out;
    }
    // A 22050 Hz clip on a 44100 Hz device has a step of 0.5, so 100 samples become 200 frames.
    const double step = static_cast<double>(clip.sampleRate()) / device_rate;
    const auto frames =
        static_cast<size_t>(std::ceil(static_cast<double>(clip.samples().size()) / step));
    out.resize(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const int16_t v = ToPcm(SampleAt(clip.samples(), static_cast<double>(f) * step));
        out[f * 2] = v;
        out[f * 2 + 1] = v;
    }
    return out;
}
