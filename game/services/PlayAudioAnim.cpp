/*
 * Passes clips from animation events to the scene's TheAudio, and plays nothing when the scene has
 * none.
 */
#include "game/services/PlayAudioAnim.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/services/TheAudio.h"

namespace game {

void PlayAudioAnim::OnCreate() {
    audio_source = gameObject().GetComponent<engine::AudioSource>();
}

void PlayAudioAnim::PlaySound(const engine::AudioClipRef& clip) {
    if (TheAudio* audio = TheAudio::Get()) {
        // The false means no interrupting: a clip arriving while the channel still plays is
        // dropped.
        audio->PlaySound(channel, clip, volume, false);
    }
}

} // namespace game
