#pragma once

#include "MusicStream.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Weak.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class AudioSource;
}

// Plays the engine's sound sources through SDL2_mixer. Each frame, Sync reads
// every live source and mirrors it: one mixer channel per playing source, its
// volume under the listener's, restarted when the game plays it again, halted
// when it stops or its object goes. Clips become mixer chunks the first time
// they play. Music (a looping clip longer than kMusicSeconds) is not a chunk
// but streamed through the mixer's music hook.
//
// With more playing sources than voices, the least important (the highest
// priority number) go silent until a voice is free.
class MixerAudio {
public:
    static constexpr int kDeviceRate = 44100;
    static constexpr int kVoices = 32;
    static constexpr float kMusicSeconds = 8.0f;

    MixerAudio() = default;
    ~MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the sound device. On failure returns false with the reason; the
    // game then runs silent.
    bool Open(std::string& error, int voices = kVoices);
    bool open() const { return open_; }

    // Makes the samples of clips not made yet on a thread of their own, so the
    // first time each plays costs the frame nothing; a clip needed before its
    // turn is made by whoever needs it first.
    void Prepare(std::vector<engine::AudioClipRef> clips);

    void Sync();
    // While paused nothing is heard and nothing moves on.
    void SetPaused(bool paused);

    // The mixer channel a source plays on, or -1.
    int ChannelOf(const engine::AudioSource& source) const;
    bool IsMusic(const engine::AudioSource& source) const;
    const MusicStream& music() const { return music_; }

private:
    struct Voice {
        engine::Weak<engine::AudioSource> source;
        uint64_t play_count = 0;
        const engine::AudioClip* clip = nullptr;
        bool loop = false;
        Mix_Chunk* chunk = nullptr; // a view into the cached clip, from where it started
    };
    struct Converted {
        engine::AudioClipRef clip;
        std::vector<int16_t> pcm;
    };

    static bool WantsMusic(const engine::AudioSource& s);
    const std::vector<int16_t>* Pcm(const engine::AudioClipRef& clip);
    void StartVoice(int channel, engine::AudioSource& source);
    void FreeVoice(int channel, bool halt);
    void SyncMusic(engine::AudioSource* chosen);
    void DropUnusedClips();

    bool open_ = false;
    bool audio_up_ = false;
    bool paused_ = false;
    int device_rate_ = kDeviceRate;
    std::vector<Voice> voices_;
    std::map<const engine::AudioClip*, Converted> clips_;
    MusicStream music_;
    std::vector<engine::AudioSource*> wanted_;
    std::jthread preparing_;
    engine::Weak<engine::AudioSource> music_source_;
    uint64_t music_play_count_ = 0;
    uint64_t syncs_ = 0;
};
