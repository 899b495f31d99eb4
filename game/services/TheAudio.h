#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
} // namespace engine

namespace game {

// The scene's sound: clips play on named channels, one engine source each,
// made on first use and kept for the scene. A channel plays one clip at a
// time; a caller either interrupts it or has its sound dropped while the
// channel is busy. Music has its own channel, "_MUSIC_". The global mute is
// not here: the player's sound switch sets the listener's volume.
class TheAudio : public engine::Behaviour, public engine::SceneSingleton<TheAudio> {
public:
    static constexpr const char* kMusicChannel = "_MUSIC_";
    static constexpr int kDefaultPriority = 128;

    std::vector<std::string> preload_channels; // made as soon as the service is
    std::map<std::string, engine::AudioSource*> channels;

    engine::AudioSource* CreateChannel(const std::string& channel, int priority);
    engine::AudioSource* GetChannel(const std::string& channel) const;
    bool DoesChannelExist(const std::string& channel) const;
    bool IsPlaying(const std::string& channel) const;

    void PlaySound(const std::string& channel, const engine::AudioClipRef& sound, float vol,
                   bool priority);
    // By the clip's name in the library, as the design assets refer to clips;
    // an unknown name plays nothing.
    void PlaySound(const std::string& channel, const std::string& sound, float vol, bool priority);
    void StopSound(const std::string& channel);
    void PlayMusic(const engine::AudioClipRef& music, float vol, bool loop);
    void StopMusic();
    void PlayMusic(const std::string& music, float vol, bool loop);
    // One clip of the list, picked uniformly by the game's random numbers, as
    // looping music; an empty list plays nothing.
    void PlayMusicFrom(const std::vector<std::string>& clips, float vol);

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
