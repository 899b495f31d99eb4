#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class AudioSource;
} // namespace engine

namespace game {

// Lets an authored animation play sounds through the scene's channels: its
// events call these, on the channel and at the volume set here.
class PlayAudioAnim : public engine::Behaviour {
public:
    std::string channel = "animation";
    float volume = 0.8f;
    engine::AudioSource* audio_source = nullptr; // found on its object; sounds do not use it

    void PlaySound(const engine::AudioClipRef& clip);
    void SetChannel(const std::string& c) { channel = c; }
    void SetVolume(float vol) { volume = vol; }

    void OnCreate() override;
};

} // namespace game
