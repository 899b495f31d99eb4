#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

// The game's sounds, made in code when first heard so the repository holds no binary
// audio. Each call returns mono samples in -1 .. 1 at kSampleRate; the same call
// always gives the same samples (the noise comes from a hash of the sample
// index, not from a generator), so tests and replays hear the same thing.
class ClipSynth {
public:
    static constexpr int kSampleRate = 22050;

    // An officer's cry as he goes down. Variants differ in pitch, vowel and
    // length, so a crowd of falling officers does not sound like one voice.
    static constexpr int kDeathCryVariants = 4;
    static std::vector<float> DeathCry(int variant);

    // The chase music: a loop of whole bars that joins end to start without a
    // click. Variants are different tunes over the same groove.
    static constexpr int kRunMusicVariants = 2;
    static std::vector<float> RunMusic(int variant);

    // The hub's music: an unhurried major-key loop of soft chords, walking
    // bass and brushed hats, for the map (variant 0) and the mansion (1).
    static constexpr int kHubMusicVariants = 2;
    static std::vector<float> HubMusic(int variant);

    // The end-of-run stings: a rising fanfare for an escape, a falling,
    // wobbling brass phrase for an arrest.
    static std::vector<float> WinSting();
    static std::vector<float> LoseSting();

    // The hero's abilities: the swish of something thrown past the ear, and
    // the dull thump of something heavy set down on the road.
    static std::vector<float> ThrowSwish();
    static std::vector<float> PlaceThump();
    // The in-run menu's soft two-note pop, played as it opens and closes.
    static std::vector<float> MenuPop();
    // The heists' sneaking music: a plucked bass walking on tiptoe under a
    // muted vibraphone, looping cleanly like the chase music.
    static constexpr int kHeistMusicVariants = 2;
    static std::vector<float> HeistMusic(int variant);
    // A heist solved: a bright bell-like run up to a shimmer. A heist
    // attempt lost: a short falling buzz.
    static std::vector<float> HeistSuccess();
    static std::vector<float> HeistFail();

    // The actors of the air and the road: a rotor's chop that loops, a
    // missile's launch and its blast, a jet's roar passing over and its bomb's
    // whistle, a bull's bellow and the thud of a bodyguard's punch.
    static std::vector<float> RotorLoop();
    static std::vector<float> MissileLaunch();
    static std::vector<float> Blast();
    static std::vector<float> JetRoar();
    static std::vector<float> BombWhistle();
    static std::vector<float> BullBellow();
    static std::vector<float> PunchThud();
    static std::vector<float> DialClick();

    // How many samples each of the calls above returns, known without making
    // them, so a clip's length is known long before anyone hears it.
    static size_t DeathCryLength(int variant);
    static size_t RunMusicLength();
    static size_t WinStingLength();
    static size_t LoseStingLength();
    static size_t ThrowSwishLength();
    static size_t PlaceThumpLength();
    static size_t MenuPopLength();
    static size_t HeistMusicLength();
    static size_t HubMusicLength();
    static size_t HeistSuccessLength();
    static size_t HeistFailLength();
    static size_t RotorLoopLength();
    static size_t MissileLaunchLength();
    static size_t BlastLength();
    static size_t JetRoarLength();
    static size_t BombWhistleLength();
    static size_t BullBellowLength();
    static size_t PunchThudLength();
    static size_t DialClickLength();

private:
    static float Noise(uint32_t index);
};

} // namespace content
