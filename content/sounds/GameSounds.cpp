#include "content/sounds/GameSounds.h"

#include "content/sounds/ClipSynth.h"
#include "game/services/ClipLibrary.h"

#include <memory>

namespace content {

namespace {
engine::AudioClipRef Make(const char* name, std::vector<float> samples) {
    return std::make_shared<engine::AudioClip>(name, std::move(samples), ClipSynth::kSampleRate);
}
} // namespace

void GameSounds::Register() {
    using game::ClipLibrary;
    // Synthesis takes a moment; a second world in the same process reuses it.
    if (ClipLibrary::Has(kLose)) {
        return;
    }
    for (int i = 0; i < ClipSynth::kRunMusicVariants; ++i) {
        ClipLibrary::Register(kMusic[i], Make(kMusic[i], ClipSynth::RunMusic(i)));
    }
    for (int i = 0; i < ClipSynth::kHubMusicVariants; ++i) {
        ClipLibrary::Register(kHubMusic[i], Make(kHubMusic[i], ClipSynth::HubMusic(i)));
    }
    ClipLibrary::Register(kWin, Make(kWin, ClipSynth::WinSting()));
    ClipLibrary::Register(kLose, Make(kLose, ClipSynth::LoseSting()));
    ClipLibrary::Register(kThrow, Make(kThrow, ClipSynth::ThrowSwish()));
    ClipLibrary::Register(kPlace, Make(kPlace, ClipSynth::PlaceThump()));
    ClipLibrary::Register(kMenu, Make(kMenu, ClipSynth::MenuPop()));
    ClipLibrary::Register(kRotor, Make(kRotor, ClipSynth::RotorLoop()));
    ClipLibrary::Register(kMissileLaunch, Make(kMissileLaunch, ClipSynth::MissileLaunch()));
    ClipLibrary::Register(kBlast, Make(kBlast, ClipSynth::Blast()));
    ClipLibrary::Register(kJetRoar, Make(kJetRoar, ClipSynth::JetRoar()));
    ClipLibrary::Register(kBombWhistle, Make(kBombWhistle, ClipSynth::BombWhistle()));
    ClipLibrary::Register(kBullBellow, Make(kBullBellow, ClipSynth::BullBellow()));
    ClipLibrary::Register(kPunch, Make(kPunch, ClipSynth::PunchThud()));
    for (int i = 0; i < ClipSynth::kHeistMusicVariants; ++i) {
        ClipLibrary::Register(kHeistMusic[i], Make(kHeistMusic[i], ClipSynth::HeistMusic(i)));
    }
    ClipLibrary::Register(kHeistSuccess, Make(kHeistSuccess, ClipSynth::HeistSuccess()));
    ClipLibrary::Register(kHeistFail, Make(kHeistFail, ClipSynth::HeistFail()));
    for (int i = 0; i < ClipSynth::kDeathCryVariants; ++i) {
        ClipLibrary::Register(kCries[i], Make(kCries[i], ClipSynth::DeathCry(i)));
    }
}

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
