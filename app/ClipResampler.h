#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <vector>

// Turns a clip's mono float samples into the mixer's interleaved 16-bit stereo
// at the device's rate, with linear interpolation between samples: plenty for
// the synthesised sounds the game makes, and cheap enough for start-up.
class ClipResampler {
public:
    // The clip's sample at a fractional position, 0 outside the clip.
    static float SampleAt(const std::vector<float>& samples, double position);
    static int16_t ToPcm(float sample);
    static std::vector<int16_t> ToStereo16(const engine::AudioClip& clip, int device_rate);
};
