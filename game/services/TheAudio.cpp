/*
 * Plays clips on named channels, each backed by an audio source on an object of its own. The play
 * methods look a channel up, create it if it is missing, then set clip and volume before starting
 * the source. Calls that give a clip name resolve it through ClipLibrary and join the same path.
 * Sounds may give way to what is playing, while music always cuts in.
 */
#include "game/services/TheAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/services/ClipLibrary.h"

namespace game {

void TheAudio::OnCreate() {
    Claim();
    for (const std::string& name : preload_channels) {
        CreateChannel(name, kDefaultPriority);
    }
}

void TheAudio::OnDestroy() {
    Release();
}

// Does not look for an existing channel: a second call with the same name would make another
// source and take over the map entry. That is why the play methods call GetChannel first.
engine::AudioSource* TheAudio::CreateChannel(const std::string& channel, int priority) {
    if (channel.empty()) {
        return nullptr;
    }
    engine::GameObject* holder = world().CreateObject("AudioChannel-" + channel, &gameObject());
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    source->SetPriority(priority);
    channels[channel] = source;
    return source;
}

engine::AudioSource* TheAudio::GetChannel(const std::string& channel) const {
    const auto it = channels.find(channel);
    return it == channels.end() ? nullptr : it->second;
}

bool TheAudio::DoesChannelExist(const std::string& channel) const {
    return channels.contains(channel);
}

bool TheAudio::IsPlaying(const std::string& channel) const {
    const engine::AudioSource* source = GetChannel(channel);
    return source && source->isPlaying();
}

void TheAudio::PlaySound(const std::string& channel, const engine::AudioClipRef& sound, float vol,
                         bool priority) {
    if (channel.empty() || !sound) {
        return;
    }
    engine::AudioSource* source = GetChannel(channel);
    if (!source) {
        // Cannot give null here, since an empty channel name has already returned above.
        source = CreateChannel(channel, kDefaultPriority);
    }
    // A sound that may not interrupt is lost, not queued.
    if (!priority && source->isPlaying()) {
        return;
    }
    source->SetClip(sound);
    source->SetVolume(vol);
    source->Play();
}

void TheAudio::PlaySound(const std::string& channel, const std::string& sound, float vol,
                         bool priority) {
    // An unknown name resolves to null, and the other overload then returns before it creates a
    // channel.
    PlaySound(channel, ClipLibrary::Get(sound), vol, priority);
}

void TheAudio::StopSound(const std::string& channel) {
    // An empty or unknown name does nothing. A stopped channel stays in the map, ready for its
    // next clip.
    if (engine::AudioSource* source = channel.empty() ? nullptr : GetChannel(channel)) {
        source->Stop();
    }
}

void TheAudio::PlayMusic(const engine::AudioClipRef& music, float vol, bool loop) {
    if (!music) {
        return;
    }
    engine::AudioSource* source = GetChannel(kMusicChannel);
    if (!source) {
        source = CreateChannel(kMusicChannel, kDefaultPriority);
    }
    source->SetClip(music);
    source->SetVolume(vol);
    // Set on every call because the source is reused: a looping track followed by a single one
    // would otherwise keep looping.
    source->SetLoop(loop);
    // From the start, even when this clip is the one already playing.
    source->Play();
}

void TheAudio::PlayMusic(const std::string& music, float vol, bool loop) {
    PlayMusic(ClipLibrary::Get(music), vol, loop);
}

void TheAudio::PlayMusicFrom(const std::vector<std::string>& clips, float vol) {
    if (clips.empty()) {
        return;
    }
    const int n = static_cast<int>(clips.size());
    // The pick is used as an index, so it must stay below n: three clips allow 0, 1 or 2. The
    // return above keeps an empty list from reaching this.
    const int pick = engine::Services::Random().Range(0, n);
    PlayMusic(clips[static_cast<size_t>(pick)], vol, true);
}

void TheAudio::StopMusic() {
    StopSound(kMusicChannel);
}

} // namespace game
