/*
 * Fills the clip library with the synthesised sounds and looks the officers' cries up again by
 * number. Register pairs each name with a sample count and a ClipSynth function, so a clip's
 * length is known while its samples are still unmade. Cries reads the same library, so Register
 * has to run first for it to find anything. The clips themselves are shared references, not copies
 * of samples.
 */
#include "content/sounds/GameSounds.h"

#include "content/sounds/ClipSynth.h"
#include "game/services/ClipLibrary.h"

#include <functional>
#include <memory>

namespace content {

namespace {
// Synthesised when first played, so a headless run, or one that never reaches
// the end of a level, never makes the stings or the music.
engine::AudioClipRef Make(const char* name, size_t samples,
                          std::function<std::vector<float>()> synth) {
    // The count is taken on trust here, so each caller must pass the Length call that belongs to
    // the same synth function and variant.
    return std::make_shared<engine::AudioClip>(name, samples, ClipSynth::kSampleRate,
                                               std::move(synth));
}
} // namespace

// One name stands for the whole set: a single pass adds them all, so finding kLose means an
// earlier call has already run.
void GameSounds::Register() {
    using game::ClipLibrary;
    // A second world in the same process keeps what the first one made.
    if (ClipLibrary::Has(kLose)) {
        return;
    }
    for (int i = 0; i < ClipSynth::kRunMusicVariants; ++i) {
        // The index is captured by value because the lambda runs long after the loop has ended.
        // Both tunes share one length, so RunMusicLength takes no variant.
        ClipLibrary::Register(kMusic[i], Make(kMusic[i], ClipSynth::RunMusicLength(),
                                              [i] { return ClipSynth::RunMusic(i); }));
    }
    for (int i = 0; i < ClipSynth::kHubMusicVariants; ++i) {
        ClipLibrary::Register(kHubMusic[i], Make(kHubMusic[i], ClipSynth::HubMusicLength(),
                                                 [i] { return ClipSynth::HubMusic(i); }));
    }
    ClipLibrary::Register(kWin, Make(kWin, ClipSynth::WinStingLength(), ClipSynth::WinSting));
    ClipLibrary::Register(kLose, Make(kLose, ClipSynth::LoseStingLength(), ClipSynth::LoseSting));
    ClipLibrary::Register(kThrow,
                          Make(kThrow, ClipSynth::ThrowSwishLength(), ClipSynth::ThrowSwish));
    ClipLibrary::Register(kPlace,
                          Make(kPlace, ClipSynth::PlaceThumpLength(), ClipSynth::PlaceThump));
    ClipLibrary::Register(kMenu, Make(kMenu, ClipSynth::MenuPopLength(), ClipSynth::MenuPop));
    ClipLibrary::Register(kRotor, Make(kRotor, ClipSynth::RotorLoopLength(), ClipSynth::RotorLoop));
    ClipLibrary::Register(kMissileLaunch, Make(kMissileLaunch, ClipSynth::MissileLaunchLength(),
                                               ClipSynth::MissileLaunch));
    ClipLibrary::Register(kBlast, Make(kBlast, ClipSynth::BlastLength(), ClipSynth::Blast));
    ClipLibrary::Register(kJetRoar, Make(kJetRoar, ClipSynth::JetRoarLength(), ClipSynth::JetRoar));
    ClipLibrary::Register(
        kBombWhistle, Make(kBombWhistle, ClipSynth::BombWhistleLength(), ClipSynth::BombWhistle));
    ClipLibrary::Register(kBullBellow,
                          Make(kBullBellow, ClipSynth::BullBellowLength(), ClipSynth::BullBellow));
    ClipLibrary::Register(kPunch, Make(kPunch, ClipSynth::PunchThudLength(), ClipSynth::PunchThud));
    ClipLibrary::Register(kDialClick,
                          Make(kDialClick, ClipSynth::DialClickLength(), ClipSynth::DialClick));
    for (int i = 0; i < ClipSynth::kHeistMusicVariants; ++i) {
        ClipLibrary::Register(kHeistMusic[i], Make(kHeistMusic[i], ClipSynth::HeistMusicLength(),
                                                   [i] { return ClipSynth::HeistMusic(i); }));
    }
    ClipLibrary::Register(kHeistSuccess, Make(kHeistSuccess, ClipSynth::HeistSuccessLength(),
                                              ClipSynth::HeistSuccess));
    ClipLibrary::Register(kHeistFail,
                          Make(kHeistFail, ClipSynth::HeistFailLength(), ClipSynth::HeistFail));
    for (int i = 0; i < ClipSynth::kDeathCryVariants; ++i) {
        // Unlike the music, cries differ in length, so the same index must go to both
        // DeathCryLength and DeathCry.
        ClipLibrary::Register(kCries[i], Make(kCries[i], ClipSynth::DeathCryLength(i),
                                              [i] { return ClipSynth::DeathCry(i); }));
    }
}

// Keeps the order and any repeats of the request, but drops numbers out of range and clips the
// library does not give. Asking for {2, 9, 2} returns cry_officer_3 twice, so the result can be
// shorter than the request, or empty.
std::vector<engine::AudioClipRef> GameSounds::Cries(const std::vector<int>& which) {
    std::vector<engine::AudioClipRef> out;
    for (const int i : which) {
        if (i >= 0 && i < ClipSynth::kDeathCryVariants) {
            if (engine::AudioClipRef clip = game::ClipLibrary::Get(kCries[i])) {
                out.push_back(std::move(clip));
            }
        }
    }
    return out;
}

} // namespace content
