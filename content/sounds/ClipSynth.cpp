#include "content/sounds/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(ClipSynth::kSampleRate);

float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// Band-limited enough for a phone speaker: a sawtooth softened by a couple of
// harmonics less, which keeps the brass and voice from buzzing.
float SoftSaw(float phase) {
    float s = 0.0f;
    for (int h = 1; h <= 6; ++h) {
        s += std::sin(kTwoPi * phase * static_cast<float>(h)) / static_cast<float>(h);
    }
    return s * 0.55f;
}

float Square(float phase) {
    return std::fmod(phase, 1.0f) < 0.5f ? 1.0f : -1.0f;
}

// A two-pole resonator: the formants of a voice and the body of a drum.
struct Resonator {
    float a1 = 0.0f, a2 = 0.0f, gain = 0.0f;
    float y1 = 0.0f, y2 = 0.0f;
    Resonator(float freq, float bandwidth) {
        const float r = std::exp(-std::numbers::pi_v<float> * bandwidth / kRate);
        a1 = 2.0f * r * std::cos(kTwoPi * freq / kRate);
        a2 = -r * r;
        gain = 1.0f - r;
    }
    float Process(float x) {
        const float y = gain * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Scales the loudest sample to `peak`; silence stays silence.
void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (const float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    if (loudest > 0.0f) {
        const float k = peak / loudest;
        for (float& s : samples) {
            s *= k;
        }
    }
}

// Short fades at both ends so no clip starts or stops with a click.
void FadeEnds(std::vector<float>& samples, float seconds) {
    const size_t n = std::min(samples.size() / 2, static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= k;
        samples[samples.size() - 1 - i] *= k;
    }
}

// A note's on-off shape inside its window: a few milliseconds in and out, so
// back-to-back notes join without clicks.
float Gate(float t, float length) {
    return std::clamp(std::min(t / 0.003f, (length - t) / 0.004f), 0.0f, 1.0f);
}

// The officers' voices, one per cry variant.
struct Voice {
    float start_hz, end_hz; // the cry falls in pitch as he goes down
    float f1, f2;           // vowel formants: "ah", "oh", "eh", "oo"
    float seconds;
};
constexpr Voice kVoices[ClipSynth::kDeathCryVariants] = {
    {310.0f, 140.0f, 750.0f, 1150.0f, 0.55f},
    {260.0f, 120.0f, 500.0f, 850.0f, 0.65f},
    {380.0f, 170.0f, 600.0f, 1750.0f, 0.45f},
    {290.0f, 110.0f, 350.0f, 800.0f, 0.75f},
};

const Voice& VoiceOf(int variant) {
    return kVoices[static_cast<size_t>(std::clamp(variant, 0, ClipSynth::kDeathCryVariants - 1))];
}

size_t SamplesIn(float seconds) {
    return static_cast<size_t>(seconds * kRate);
}

// The chase music's groove: four bars of sixteenths.
constexpr float kBpm = 150.0f;
constexpr int kBars = 4;
constexpr int kSteps = 16; // sixteenths per bar
constexpr float kStepSeconds = 60.0f / kBpm / 4.0f;

constexpr float kWinSeconds = 1.6f;
constexpr float kMenuSeconds = 0.18f;
constexpr float kLoseSeconds = 2.8f;
constexpr float kThrowSeconds = 0.35f;
constexpr float kPlaceSeconds = 0.3f;
constexpr float kHeistSuccessSeconds = 1.2f;
constexpr float kHeistFailSeconds = 0.5f;
constexpr float kMissileLaunchSeconds = 0.7f;
constexpr float kBlastSeconds = 1.1f;
constexpr float kJetRoarSeconds = 2.2f;
constexpr float kBombWhistleSeconds = 0.6f;
constexpr float kBullBellowSeconds = 0.9f;
constexpr float kPunchThudSeconds = 0.22f;
constexpr float kDialClickSeconds = 0.09f;

// The heist music: four bars of eighths at a walking pace.
constexpr int kHeistBars = 4;
constexpr int kHeistSteps = 8; // eighths per bar
constexpr float kHeistStepSeconds = 60.0f / 100.0f / 2.0f;

// The map's and the mansion's music: four bars of four beats, unhurried.
constexpr int kHubBars = 4;
constexpr int kHubBeats = 4;
constexpr float kHubBeatSeconds = 60.0f / 96.0f;

// The helicopter's rotor: a loop of whole blade passes.
constexpr int kRotorChops = 8;
constexpr float kRotorChopSeconds = 0.075f;

} // namespace

size_t ClipSynth::DeathCryLength(int variant) {
    return SamplesIn(VoiceOf(variant).seconds);
}
size_t ClipSynth::RunMusicLength() {
    return SamplesIn(kStepSeconds) * kSteps * kBars;
}
size_t ClipSynth::WinStingLength() {
    return SamplesIn(kWinSeconds);
}
size_t ClipSynth::LoseStingLength() {
    return SamplesIn(kLoseSeconds);
}
size_t ClipSynth::ThrowSwishLength() {
    return SamplesIn(kThrowSeconds);
}
size_t ClipSynth::PlaceThumpLength() {
    return SamplesIn(kPlaceSeconds);
}
size_t ClipSynth::MenuPopLength() {
    return SamplesIn(kMenuSeconds);
}
size_t ClipSynth::HeistMusicLength() {
    return SamplesIn(kHeistStepSeconds) * kHeistSteps * kHeistBars;
}
size_t ClipSynth::HubMusicLength() {
    return SamplesIn(kHubBeatSeconds) * kHubBeats * kHubBars;
}
size_t ClipSynth::RotorLoopLength() {
    return SamplesIn(kRotorChopSeconds) * kRotorChops;
}
size_t ClipSynth::HeistSuccessLength() {
    return SamplesIn(kHeistSuccessSeconds);
}
size_t ClipSynth::HeistFailLength() {
    return SamplesIn(kHeistFailSeconds);
}
size_t ClipSynth::MissileLaunchLength() {
    return SamplesIn(kMissileLaunchSeconds);
}
size_t ClipSynth::BlastLength() {
    return SamplesIn(kBlastSeconds);
}
size_t ClipSynth::JetRoarLength() {
    return SamplesIn(kJetRoarSeconds);
}
size_t ClipSynth::BombWhistleLength() {
    return SamplesIn(kBombWhistleSeconds);
}
size_t ClipSynth::BullBellowLength() {
    return SamplesIn(kBullBellowSeconds);
}
size_t ClipSynth::PunchThudLength() {
    return SamplesIn(kPunchThudSeconds);
}

size_t ClipSynth::DialClickLength() {
    return SamplesIn(kDialClickSeconds);
}

float ClipSynth::Noise(uint32_t index) {
    uint32_t x = index * 747796405u + 2891336453u;
    x = ((x >> ((x >> 28u) + 4u)) ^ x) * 277803737u;
    x = (x >> 22u) ^ x;
    return static_cast<float>(x) / 2147483648.0f - 1.0f;
}

std::vector<float> ClipSynth::DeathCry(int variant) {
    const Voice& v = VoiceOf(variant);
    const size_t n = DeathCryLength(variant);
    std::vector<float> out(n);
    Resonator f1(v.f1, 90.0f), f2(v.f2, 120.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float u = t / v.seconds;
        // A quick yelp up, then the long fall; a tremble makes it a voice.
        const float bend = u < 0.12f ? u / 0.12f : 1.0f - (u - 0.12f) / 0.88f;
        const float hz = v.end_hz + (v.start_hz - v.end_hz) * std::clamp(bend, 0.0f, 1.0f) +
                         std::sin(kTwoPi * 7.0f * t) * 9.0f;
        phase += hz / kRate;
        const float source = SoftSaw(phase) + Noise(static_cast<uint32_t>(i)) * 0.08f;
        const float env = std::min(1.0f, t / 0.015f) * std::pow(1.0f - u, 1.4f);
        out[i] = (f1.Process(source) * 1.0f + f2.Process(source) * 0.6f) * env;
    }
    Normalise(out, 0.9f);
    FadeEnds(out, 0.005f);
    return out;
}

std::vector<float> ClipSynth::RunMusic(int variant) {
    const float step_seconds = kStepSeconds;
    const size_t step_samples = SamplesIn(kStepSeconds);
    const size_t n = RunMusicLength();
    std::vector<float> out(n, 0.0f);

    // Minor-key riffs as semitones over the root, one entry per eighth; -1 rests.
    static constexpr int kLead[kRunMusicVariants][16] = {
        {0, 3, 7, 10, 12, 10, 7, 3, 5, 8, 12, 8, 7, -1, 3, 2},
        {12, -1, 10, 7, 8, -1, 7, 3, 5, 7, 8, 10, 7, -1, 5, 3},
    };
    static constexpr int kRoots[kBars] = {0, -4, -2, -5}; // i - VI - VII - v
    const int v = std::clamp(variant, 0, kRunMusicVariants - 1);
    const float base_note = v == 0 ? 45.0f : 43.0f; // A2 or G2

    for (int bar = 0; bar < kBars; ++bar) {
        const float root = base_note + static_cast<float>(kRoots[bar]);
        for (int step = 0; step < kSteps; ++step) {
            const size_t start =
                (static_cast<size_t>(bar) * kSteps + static_cast<size_t>(step)) * step_samples;
            for (size_t k = 0; k < step_samples; ++k) {
                const size_t i = start + k;
                const float t = static_cast<float>(k) / kRate;
                const float step_gate = Gate(t, step_seconds);
                float s = 0.0f;
                // Kick on every beat: a sine whose pitch drops fast.
                if (step % 4 == 0) {
                    const float hz = 50.0f + 110.0f * std::exp(-t * 30.0f);
                    s += std::sin(kTwoPi * hz * t) * std::exp(-t * 9.0f) * 0.9f * step_gate;
                }
                // Snare on two and four: noise through a short decay.
                if (step % 8 == 4) {
                    s += Noise(static_cast<uint32_t>(i)) * std::exp(-t * 22.0f) * 0.35f * step_gate;
                }
                // Hats on the off-sixteenths.
                if (step % 2 == 1) {
                    s += Noise(static_cast<uint32_t>(i) * 3u + 1u) * std::exp(-t * 90.0f) * 0.12f *
                         step_gate;
                }
                // Driving bass on every eighth, octave jumps on the offbeats.
                const float bass_note = root + (step % 4 == 2 ? 12.0f : 0.0f);
                const float bass_t = static_cast<float>((step % 2) * step_samples + k) / kRate;
                const float eighth_gate = Gate(bass_t, 2.0f * step_seconds);
                s += Square(MidiToHz(bass_note) * bass_t) * std::exp(-bass_t * 6.0f) * 0.16f *
                     eighth_gate;
                // The lead, one note per eighth.
                const int lead = kLead[v][(bar % 2) * 8 + step / 2];
                if (lead >= 0) {
                    const float lead_hz = MidiToHz(base_note + 24.0f + static_cast<float>(lead));
                    const float lead_t = bass_t;
                    s += SoftSaw(lead_hz * lead_t) * std::exp(-lead_t * 5.0f) * 0.14f * eighth_gate;
                }
                out[i] += s;
            }
        }
    }
    // Every note is gated inside its own window, so the loop's seam is as
    // smooth as any beat inside it.
    Normalise(out, 0.8f);
    return out;
}

std::vector<float> ClipSynth::HubMusic(int variant) {
    constexpr int kBars = kHubBars;
    constexpr int kBeats = kHubBeats;
    const float beat_seconds = kHubBeatSeconds;
    const size_t beat_samples = SamplesIn(kHubBeatSeconds);
    const size_t n = HubMusicLength();
    std::vector<float> out(n, 0.0f);

    // I - vi - IV - V for the map, I - iii - IV - V a fourth lower for the mansion.
    static constexpr int kChords[kHubMusicVariants][kBars][3] = {
        {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}},
        {{0, 4, 7}, {-8, -5, -1}, {-7, -3, 0}, {-5, -1, 2}},
    };
    const int v = std::clamp(variant, 0, kHubMusicVariants - 1);
    const float key = v == 0 ? 60.0f : 55.0f; // C4 or G3

    for (int bar = 0; bar < kBars; ++bar) {
        for (int beat = 0; beat < kBeats; ++beat) {
            const size_t start =
                (static_cast<size_t>(bar) * kBeats + static_cast<size_t>(beat)) * beat_samples;
            for (size_t k = 0; k < beat_samples; ++k) {
                const size_t i = start + k;
                const float t = static_cast<float>(k) / kRate;
                const float gate = Gate(t, beat_seconds);
                float s = 0.0f;
                // Chords on one and three, bell-like: sines with a soft overtone.
                if (beat % 2 == 0) {
                    for (const int note : kChords[v][bar]) {
                        const float hz = MidiToHz(key + static_cast<float>(note));
                        s += (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2.0f * hz * t)) *
                             std::exp(-t * 2.5f) * 0.12f * gate;
                    }
                }
                // Walking bass: root, fifth, octave, fifth.
                static constexpr int kWalk[kBeats] = {0, 7, 12, 7};
                const float bass_hz =
                    MidiToHz(key - 24.0f + static_cast<float>(kChords[v][bar][0] + kWalk[beat]));
                s += std::sin(kTwoPi * bass_hz * t) * std::exp(-t * 3.0f) * 0.3f * gate;
                // Brushed hats on the offbeats.
                if (t > beat_seconds * 0.5f) {
                    const float th = t - beat_seconds * 0.5f;
                    s += Noise(static_cast<uint32_t>(i) * 5u + 3u) * std::exp(-th * 60.0f) * 0.05f;
                }
                out[i] += s;
            }
        }
    }
    Normalise(out, 0.7f);
    return out;
}

std::vector<float> ClipSynth::WinSting() {
    // Rising arpeggio into a held chord.
    struct Note {
        float at, length, midi;
    };
    static constexpr Note kNotes[] = {
        {0.00f, 0.16f, 72.0f}, {0.14f, 0.16f, 76.0f}, {0.28f, 0.16f, 79.0f},
        {0.42f, 1.10f, 84.0f}, {0.42f, 1.10f, 79.0f}, {0.42f, 1.10f, 76.0f},
    };
    const size_t n = WinStingLength();
    std::vector<float> out(n, 0.0f);
    for (const Note& note : kNotes) {
        const size_t start = static_cast<size_t>(note.at * kRate);
        const size_t len = std::min(n - start, static_cast<size_t>(note.length * kRate));
        const float hz = MidiToHz(note.midi);
        for (size_t k = 0; k < len; ++k) {
            const float t = static_cast<float>(k) / kRate;
            const float env = std::min(1.0f, t / 0.01f) * std::exp(-t * 2.5f);
            const float vib = 1.0f + 0.004f * std::sin(kTwoPi * 5.5f * t) * std::min(1.0f, t * 3);
            out[start + k] += SoftSaw(hz * vib * t) * env;
        }
    }
    Normalise(out, 0.85f);
    FadeEnds(out, 0.02f);
    return out;
}

std::vector<float> ClipSynth::MenuPop() {
    // Two quick sine plucks a fifth apart: short enough to sit under a tap.
    const size_t n = MenuPopLength();
    std::vector<float> out(n, 0.0f);
    for (size_t k = 0; k < n; ++k) {
        const float t = static_cast<float>(k) / kRate;
        const float hz = t < 0.06f ? MidiToHz(79.0f) : MidiToHz(86.0f);
        const float local = t < 0.06f ? t : t - 0.06f;
        const float env = std::min(1.0f, local / 0.004f) * std::exp(-local * 30.0f);
        out[k] = std::sin(kTwoPi * hz * t) * env;
    }
    Normalise(out, 0.7f);
    FadeEnds(out, 0.005f);
    return out;
}

std::vector<float> ClipSynth::LoseSting() {
    // Three falling brass notes and a long last one that sags and wobbles.
    struct Note {
        float at, length, midi;
    };
    static constexpr Note kNotes[] = {
        {0.00f, 0.42f, 58.0f},
        {0.45f, 0.42f, 57.0f},
        {0.90f, 0.42f, 56.0f},
        {1.35f, 1.30f, 55.0f},
    };
    const size_t n = LoseStingLength();
    std::vector<float> out(n, 0.0f);
    for (size_t idx = 0; idx < std::size(kNotes); ++idx) {
        const Note& note = kNotes[idx];
        const bool last = idx + 1 == std::size(kNotes);
        const size_t start = static_cast<size_t>(note.at * kRate);
        const size_t len = std::min(n - start, static_cast<size_t>(note.length * kRate));
        Resonator mute(600.0f, 300.0f); // the plunger mute's "wah"
        float phase = 0.0f;
        for (size_t k = 0; k < len; ++k) {
            const float t = static_cast<float>(k) / kRate;
            const float u = t / note.length;
            float hz = MidiToHz(note.midi);
            if (last) {
                hz *= std::pow(2.0f, (-1.0f * u + 0.35f * std::sin(kTwoPi * 5.0f * t) * u) / 12.0f);
            }
            phase += hz / kRate;
            const float env = std::min(1.0f, t / 0.03f) * (1.0f - u);
            const float tone = SoftSaw(phase);
            const float wah = 0.4f + 0.6f * std::min(1.0f, t / 0.12f);
            out[start + k] += (tone * (1.0f - wah) + mute.Process(tone) * 6.0f * wah) * env;
        }
    }
    Normalise(out, 0.85f);
    FadeEnds(out, 0.02f);
    return out;
}

std::vector<float> ClipSynth::ThrowSwish() {
    // Noise that swells and dies as the arm goes over, through a wide band
    // that keeps it airy rather than hissing.
    const size_t n = ThrowSwishLength();
    std::vector<float> out(n, 0.0f);
    Resonator band(1500.0f, 900.0f);
    for (size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        const float swell = std::sin(std::numbers::pi_v<float> * u);
        out[i] = band.Process(Noise(static_cast<uint32_t>(i) * 7u) * swell * swell);
    }
    FadeEnds(out, 0.01f);
    Normalise(out, 0.7f);
    return out;
}

std::vector<float> ClipSynth::PlaceThump() {
    // A low drum body with a short knock of noise on top.
    const size_t n = PlaceThumpLength();
    std::vector<float> out(n, 0.0f);
    Resonator body(90.0f, 40.0f);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float knock = Noise(static_cast<uint32_t>(i) * 13u) * std::exp(-t * 60.0f);
        const float drum = std::sin(kTwoPi * (70.0f + 40.0f * std::exp(-t * 30.0f)) * t);
        out[i] = body.Process(knock) * 4.0f + drum * std::exp(-t * 14.0f);
    }
    FadeEnds(out, 0.004f);
    Normalise(out, 0.8f);
    return out;
}

std::vector<float> ClipSynth::HeistMusic(int variant) {
    constexpr int kBars = kHeistBars;
    constexpr int kSteps = kHeistSteps;
    const float step_seconds = kHeistStepSeconds;
    const size_t step_samples = SamplesIn(kHeistStepSeconds);
    const size_t n = HeistMusicLength();
    std::vector<float> out(n, 0.0f);
    // A chromatic creep in the bass; the vibraphone answers on the offbeats.
    static constexpr int kBass[kHeistMusicVariants][kSteps] = {
        {0, -1, 3, -1, 4, -1, 7, 6},
        {0, 0, -1, 3, 5, -1, 6, 5},
    };
    static constexpr int kVibe[kHeistMusicVariants][kSteps] = {
        {-1, 12, -1, 15, -1, 19, -1, 18},
        {-1, 15, -1, 12, -1, 17, 18, -1},
    };
    static constexpr int kRoots[kBars] = {0, 0, 5, 3};
    const int v = std::clamp(variant, 0, kHeistMusicVariants - 1);
    const float base_note = v == 0 ? 40.0f : 38.0f; // E2 or D2
    for (int bar = 0; bar < kBars; ++bar) {
        for (int step = 0; step < kSteps; ++step) {
            const size_t start =
                (static_cast<size_t>(bar) * kSteps + static_cast<size_t>(step)) * step_samples;
            const float root = base_note + static_cast<float>(kRoots[bar]);
            for (size_t k = 0; k < step_samples; ++k) {
                const float t = static_cast<float>(k) / kRate;
                const float gate = Gate(t, step_seconds);
                float s = 0.0f;
                if (const int b = kBass[v][step]; b >= 0) {
                    const float hz = MidiToHz(root + static_cast<float>(b));
                    s += std::sin(kTwoPi * hz * t) * std::exp(-t * 7.0f) * 0.5f * gate;
                }
                if (const int m = kVibe[v][step]; m >= 0) {
                    const float hz = MidiToHz(root + 12.0f + static_cast<float>(m));
                    const float trem = 1.0f + 0.25f * std::sin(kTwoPi * 5.0f * t);
                    s += std::sin(kTwoPi * hz * t) * std::exp(-t * 4.0f) * 0.22f * trem * gate;
                }
                // A soft brushed hat on every step.
                s += Noise(static_cast<uint32_t>(start + k) * 7u + 3u) * std::exp(-t * 70.0f) *
                     0.05f * gate;
                out[start + k] += s;
            }
        }
    }
    Normalise(out, 0.7f);
    return out;
}

std::vector<float> ClipSynth::HeistSuccess() {
    static constexpr float kNotes[] = {76.0f, 79.0f, 83.0f, 88.0f};
    const size_t n = HeistSuccessLength();
    std::vector<float> out(n, 0.0f);
    for (size_t i = 0; i < std::size(kNotes); ++i) {
        const size_t start = static_cast<size_t>(0.09f * static_cast<float>(i) * kRate);
        const float hz = MidiToHz(kNotes[i]);
        for (size_t k = start; k < n; ++k) {
            const float t = static_cast<float>(k - start) / kRate;
            // A bell: the fundamental with a quickly fading inharmonic partial.
            out[k] += (std::sin(kTwoPi * hz * t) +
                       0.4f * std::sin(kTwoPi * hz * 2.76f * t) * std::exp(-t * 8.0f)) *
                      std::exp(-t * 3.0f);
        }
    }
    FadeEnds(out, 0.01f);
    Normalise(out, 0.8f);
    return out;
}

std::vector<float> ClipSynth::HeistFail() {
    const size_t n = HeistFailLength();
    std::vector<float> out(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = 220.0f * std::exp(-t * 2.0f);
        out[i] = Square(hz * t) * 0.5f * std::exp(-t * 5.0f) +
                 Noise(static_cast<uint32_t>(i) * 5u) * 0.2f * std::exp(-t * 20.0f);
    }
    FadeEnds(out, 0.005f);
    Normalise(out, 0.7f);
    return out;
}

std::vector<float> ClipSynth::RotorLoop() {
    // Eight blade passes of filtered noise, each a swelling chop, over a low
    // hum; the loop's length is a whole number of passes, so it joins cleanly.
    const size_t chop = SamplesIn(kRotorChopSeconds);
    const size_t n = RotorLoopLength();
    std::vector<float> out(n, 0.0f);
    Resonator band(420.0f, 260.0f);
    for (size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i % chop) / static_cast<float>(chop);
        const float chop_env = std::exp(-u * 6.0f);
        const float t = static_cast<float>(i) / kRate;
        out[i] = band.Process(Noise(static_cast<uint32_t>(i) * 3u)) * chop_env * 3.0f +
                 std::sin(kTwoPi * 55.0f * t) * 0.15f;
    }
    Normalise(out, 0.5f);
    return out;
}

std::vector<float> ClipSynth::MissileLaunch() {
    // A rising hiss with a rocket's rumble under it.
    const size_t n = MissileLaunchLength();
    std::vector<float> out(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        Resonator band(800.0f + 2200.0f * u, 700.0f);
        const float t = static_cast<float>(i) / kRate;
        const float hiss = Noise(static_cast<uint32_t>(i) * 11u);
        const float rumble = std::sin(kTwoPi * (60.0f + 30.0f * u) * t);
        out[i] = (hiss * 0.6f + rumble * 0.4f) * std::min(1.0f, u * 12.0f) * (1.0f - u);
        out[i] = band.Process(out[i]) * 0.5f + out[i] * 0.5f;
    }
    FadeEnds(out, 0.01f);
    Normalise(out, 0.7f);
    return out;
}

std::vector<float> ClipSynth::Blast() {
    // A crack, then a long low roll of noise falling away.
    const size_t n = BlastLength();
    std::vector<float> out(n, 0.0f);
    Resonator low(110.0f, 90.0f);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float noise = Noise(static_cast<uint32_t>(i) * 5u);
        const float crack = noise * std::exp(-t * 40.0f);
        const float roll = low.Process(noise) * 6.0f * std::exp(-t * 3.5f);
        const float thump =
            std::sin(kTwoPi * (45.0f + 60.0f * std::exp(-t * 12.0f)) * t) * std::exp(-t * 6.0f);
        out[i] = crack * 0.6f + roll + thump * 0.8f;
    }
    FadeEnds(out, 0.004f);
    Normalise(out, 0.95f);
    return out;
}

std::vector<float> ClipSynth::JetRoar() {
    // Noise that swells as the jet comes over and falls in pitch as it goes.
    const size_t n = JetRoarLength();
    std::vector<float> out(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        Resonator band(1400.0f - 900.0f * u, 900.0f);
        const float swell = std::sin(std::numbers::pi_v<float> * std::sqrt(u));
        out[i] = band.Process(Noise(static_cast<uint32_t>(i) * 17u)) * swell * swell;
    }
    FadeEnds(out, 0.02f);
    Normalise(out, 0.75f);
    return out;
}

std::vector<float> ClipSynth::BombWhistle() {
    // The falling whistle of a dropped bomb.
    const size_t n = BombWhistleLength();
    std::vector<float> out(n, 0.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        phase += (1800.0f - 1100.0f * u) / kRate;
        out[i] = std::sin(kTwoPi * phase) * std::min(1.0f, u * 8.0f) * (1.0f - u * 0.6f);
    }
    FadeEnds(out, 0.01f);
    Normalise(out, 0.5f);
    return out;
}

std::vector<float> ClipSynth::BullBellow() {
    // A low, rough voice through an "oo" that opens to "ah", with a snort of
    // noise before it.
    const size_t n = BullBellowLength();
    std::vector<float> out(n, 0.0f);
    Resonator f1(300.0f, 120.0f), f2(700.0f, 200.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float u = t / 0.9f;
        const float snort =
            u < 0.18f ? Noise(static_cast<uint32_t>(i) * 9u) * (1.0f - u / 0.18f) : 0.0f;
        const float hz = 95.0f + 25.0f * std::sin(std::numbers::pi_v<float> * u) +
                         std::sin(kTwoPi * 11.0f * t) * 4.0f;
        phase += hz / kRate;
        const float voice =
            u < 0.2f ? 0.0f
                     : SoftSaw(phase) * std::sin(std::numbers::pi_v<float> * (u - 0.2f) / 0.8f);
        out[i] = f1.Process(voice) + f2.Process(voice) * 0.5f + snort * 0.5f;
    }
    FadeEnds(out, 0.01f);
    Normalise(out, 0.85f);
    return out;
}

std::vector<float> ClipSynth::PunchThud() {
    // A dull body blow: a short low knock with a slap on top.
    const size_t n = PunchThudLength();
    std::vector<float> out(n, 0.0f);
    Resonator body(140.0f, 60.0f);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float slap = Noise(static_cast<uint32_t>(i) * 19u) * std::exp(-t * 90.0f);
        out[i] = body.Process(slap) * 5.0f + slap * 0.4f +
                 std::sin(kTwoPi * 90.0f * t) * std::exp(-t * 25.0f);
    }
    FadeEnds(out, 0.003f);
    Normalise(out, 0.8f);
    return out;
}

std::vector<float> ClipSynth::DialClick() {
    // A tumbler dropping home: a bright metal tick and the ring of the plate
    // it sits in, over almost at once, so a quick run of them stays crisp.
    const size_t n = DialClickLength();
    std::vector<float> out(n, 0.0f);
    Resonator plate(2600.0f, 40.0f);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float tick = Noise(static_cast<uint32_t>(i) * 31u) * std::exp(-t * 400.0f);
        out[i] = plate.Process(tick) * 3.0f + tick * 0.5f +
                 std::sin(kTwoPi * 1800.0f * t) * std::exp(-t * 60.0f) * 0.4f;
    }
    FadeEnds(out, 0.002f);
    Normalise(out, 0.7f);
    return out;
}

} // namespace content
