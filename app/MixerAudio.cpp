#include "MixerAudio.h"

#include "ClipResampler.h"
#include "Platform.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmallStableSort.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

// How far into a clip a source may be when its voice starts before the voice
// starts there rather than at the top (one frame's worth is not worth it).
constexpr double kSeekThreshold = 0.05;

void MusicHook(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<std::pair<MusicStream*, int>*>(user);
    self->first->Pull(stream, bytes, self->second);
}

int MixVolume(float v) {
    return std::clamp(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

} // namespace

MixerAudio::~MixerAudio() {
    if (open_) {
        Mix_HookMusic(nullptr, nullptr);
        for (int c = 0; c < static_cast<int>(voices_.size()); ++c) {
            FreeVoice(c, true);
        }
        Mix_CloseAudio();
    }
    if (audio_up_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool MixerAudio::Open(std::string& error, int voices) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return false;
    }
    audio_up_ = true;
    // Interleaved 16-bit stereo exactly; SDL converts for the device if it
    // wants something else, so every buffer here has one known layout.
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no sound: ") + Mix_GetError();
        return false;
    }
    open_ = true;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    device_rate_ = frequency > 0 ? frequency : kDeviceRate;
    voices_.assign(static_cast<size_t>(std::max(voices, 1)), Voice{});
    Mix_AllocateChannels(static_cast<int>(voices_.size()));
    static std::pair<MusicStream*, int> hook_data;
    hook_data = {&music_, device_rate_};
    Mix_HookMusic(MusicHook, &hook_data);
    return true;
}

void MixerAudio::SetPaused(bool paused) {
    if (!open_ || paused == paused_) {
        return;
    }
    paused_ = paused;
    // The music hook is ours, so the mixer's own music pause does not reach it.
    music_.SetPaused(paused);
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

bool MixerAudio::WantsMusic(const engine::AudioSource& s) {
    return s.loop() && s.clip() && s.clip()->hasSamples() && s.clip()->length() > kMusicSeconds;
}

int MixerAudio::ChannelOf(const engine::AudioSource& source) const {
    for (size_t c = 0; c < voices_.size(); ++c) {
        if (voices_[c].source.get() == &source) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

bool MixerAudio::IsMusic(const engine::AudioSource& source) const {
    return music_source_.get() == &source;
}

const std::vector<int16_t>* MixerAudio::Pcm(const engine::AudioClipRef& clip) {
    if (!clip || !clip->hasSamples()) {
        return nullptr;
    }
    auto it = clips_.find(clip.get());
    if (it == clips_.end()) {
        it = clips_
                 .emplace(clip.get(),
                          Converted{clip, ClipResampler::ToStereo16(*clip, device_rate_)})
                 .first;
    }
    return it->second.pcm.empty() ? nullptr : &it->second.pcm;
}

void MixerAudio::FreeVoice(int channel, bool halt) {
    Voice& v = voices_[static_cast<size_t>(channel)];
    if (halt) {
        Mix_HaltChannel(channel);
    }
    if (v.chunk) {
        // The chunk only points into the cached samples; freeing it frees
        // nothing else.
        Mix_FreeChunk(v.chunk);
    }
    v = Voice{};
}

void MixerAudio::StartVoice(int channel, engine::AudioSource& source) {
    FreeVoice(channel, true);
    const std::vector<int16_t>* pcm = Pcm(source.clip());
    if (!pcm) {
        return;
    }
    Voice& v = voices_[static_cast<size_t>(channel)];
    v.source = source.WeakAs(&source);
    v.play_count = source.playCount();
    v.clip = source.clip().get();
    v.loop = source.loop();
    // A source already some way into its clip (it had no voice until now)
    // joins where it is, so it ends when the game thinks it ends.
    size_t start_frame = 0;
    if (!source.loop() && source.time() > kSeekThreshold) {
        start_frame = static_cast<size_t>(source.time() * device_rate_);
    }
    const size_t frames = pcm->size() / 2;
    if (start_frame >= frames) {
        return;
    }
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm->data() + start_frame * 2));
    v.chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>((frames - start_frame) * 4));
    if (!v.chunk) {
        return;
    }
    Mix_Volume(channel, MixVolume(source.audibleVolume()));
    Mix_PlayChannel(channel, v.chunk, source.loop() ? -1 : 0);
    if (paused_) {
        Mix_Pause(channel);
    }
}

void MixerAudio::SyncMusic(engine::AudioSource* chosen) {
    if (!chosen) {
        if (music_source_.get() || music_.playing()) {
            music_.Stop();
        }
        music_source_.reset();
        return;
    }
    const bool same = music_source_.get() == chosen && music_play_count_ == chosen->playCount() &&
                      music_.clip() == chosen->clip().get();
    if (!same) {
        music_source_ = chosen->WeakAs(chosen);
        music_play_count_ = chosen->playCount();
        music_.Play(chosen->clip(), chosen->time(), chosen->loop(), chosen->audibleVolume());
    } else {
        music_.SetVolume(chosen->audibleVolume());
        music_.SetLoop(chosen->loop());
    }
}

void MixerAudio::Prepare(std::vector<engine::AudioClipRef> clips) {
    if (!kFrontEndThreads) {
        // Made now, at the load, rather than in the middle of the first run.
        for (const engine::AudioClipRef& clip : clips) {
            if (clip && clip->hasSamples()) {
                (void)clip->samples();
            }
        }
        return;
    }
    preparing_ = std::jthread([clips = std::move(clips)](std::stop_token stop) {
        for (const engine::AudioClipRef& clip : clips) {
            if (stop.stop_requested()) {
                return;
            }
            if (clip && clip->hasSamples()) {
                (void)clip->samples();
            }
        }
    });
}

void MixerAudio::Sync() {
    if (!open_) {
        return;
    }
    // What should sound now, most important first (earlier sources first on
    // a tie, so voices do not flip between equals from frame to frame).
    // Kept between frames, so a steady frame allocates nothing here.
    std::vector<engine::AudioSource*>& wanted = wanted_;
    wanted.clear();
    for (engine::AudioSource* s : engine::AudioSource::All()) {
        if (s->isPlaying() && s->clip() && s->clip()->hasSamples()) {
            wanted.push_back(s);
        }
    }
    engine::SmallStableSort(wanted.begin(), wanted.end(), [](const auto* a, const auto* b) {
        return a->priority() < b->priority();
    });

    engine::AudioSource* music = nullptr;
    for (engine::AudioSource* s : wanted) {
        if (WantsMusic(*s)) {
            music = s;
            break;
        }
    }
    SyncMusic(music);
    std::erase(wanted, music);
    if (wanted.size() > voices_.size()) {
        wanted.resize(voices_.size());
    }

    // Voices whose source stopped, went away or lost its place to a more
    // important one fall silent; a sound that simply ran out plays its last
    // few milliseconds rather than being cut.
    for (size_t c = 0; c < voices_.size(); ++c) {
        Voice& v = voices_[c];
        if (!v.chunk) {
            continue;
        }
        engine::AudioSource* s = v.source.get();
        const bool keep = s && std::find(wanted.begin(), wanted.end(), s) != wanted.end();
        if (keep) {
            continue;
        }
        const bool ran_out = s && !v.loop && s->clip().get() == v.clip &&
                             s->playCount() == v.play_count && s->clip() &&
                             s->time() >= s->clip()->length() - 1e-3f;
        if (ran_out && Mix_Playing(static_cast<int>(c))) {
            continue;
        }
        FreeVoice(static_cast<int>(c), true);
    }

    for (engine::AudioSource* s : wanted) {
        const int c = ChannelOf(*s);
        if (c < 0) {
            // A free voice: one with no chunk, or one whose sound has finished.
            int free = -1;
            for (size_t i = 0; i < voices_.size() && free < 0; ++i) {
                if (!voices_[i].chunk || !Mix_Playing(static_cast<int>(i))) {
                    free = static_cast<int>(i);
                }
            }
            if (free >= 0) {
                StartVoice(free, *s);
            }
            continue;
        }
        Voice& v = voices_[static_cast<size_t>(c)];
        if (v.play_count != s->playCount() || v.clip != s->clip().get()) {
            StartVoice(c, *s);
            continue;
        }
        Mix_Volume(c, MixVolume(s->audibleVolume()));
        if (v.loop && !s->loop()) {
            // The loop was ended: this round plays to its end, then stops.
            const double left = s->clip()->length() - s->time();
            Mix_ExpireChannel(c, std::max(1, static_cast<int>(left * 1000.0)));
            v.loop = false;
        }
    }

    if (++syncs_ % 600 == 0) {
        DropUnusedClips();
    }
}

void MixerAudio::DropUnusedClips() {
    // A clip nobody holds any more (its scene is gone) and no voice plays.
    for (auto it = clips_.begin(); it != clips_.end();) {
        const bool voiced = std::any_of(voices_.begin(), voices_.end(),
                                        [&](const Voice& v) { return v.clip == it->first; });
        if (!voiced && it->second.clip.use_count() == 1) {
            it = clips_.erase(it);
        } else {
            ++it;
        }
    }
}
