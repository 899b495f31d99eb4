#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {

// Something that plays one clip at a time. The engine keeps only the state of
// playback; the front end reads every live source each frame and makes the
// sound. Playback runs on the wall clock, not on game time: slowing or pausing
// the game does not stretch a sound, and a clip that does not loop has finished
// once its length has passed.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;

    const AudioClipRef& clip() const { return clip_; }
    // A new clip stops what was playing: a source plays the clip it started.
    void SetClip(AudioClipRef clip);
    float volume() const { return volume_; }
    void SetVolume(float v); // clamped to 0..1
    bool loop() const { return loop_; }
    // Ending the loop lets the current round finish.
    void SetLoop(bool loop);
    // 0 is the most important, 256 the least; the front end drops the least
    // important sources first when it runs out of voices.
    int priority() const { return priority_; }
    void SetPriority(int p); // clamped to 0..256
    bool playOnAwake() const { return play_on_awake_; }
    void SetPlayOnAwake(bool p) { play_on_awake_ = p; }

    // From the start, also when already playing. Without a clip, nothing.
    void Play();
    void Stop();
    // Started, not stopped, not run out, and on an enabled source of an active object.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    // Goes up by one with every Play: the front end restarts its voice when it changes.
    uint64_t playCount() const { return play_count_; }
    // What the listener hears of it: the volume under the master volume, or 0.
    float audibleVolume() const;

    void Start() override;

    // Every source on a live object, in the order they were made.
    static const std::vector<AudioSource*>& All() { return all_; }

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    double Now() const;
    double Elapsed() const;

    AudioClipRef clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    int priority_ = 128;
    bool play_on_awake_ = false;
    bool playing_ = false;
    double started_at_ = 0.0; // unscaled world time when playback began
    uint64_t play_count_ = 0;

    static inline std::vector<AudioSource*> all_;
};

} // namespace engine
