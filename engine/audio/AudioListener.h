#pragma once

namespace engine {

// The one pair of ears: a master volume over every source. It belongs to the
// process, not to a scene, so it survives scene loads; scenes that honour the
// player's sound setting set it when they start.
class AudioListener {
public:
    static float volume() { return volume_; }
    static void SetVolume(float v); // clamped to 0..1

private:
    static inline float volume_ = 1.0f;
};

} // namespace engine
