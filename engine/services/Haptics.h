#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The kinds of pulse a phone's haptics service offers, in its own order.
enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
};

const char* HapticKindName(HapticKind kind);

// The platform's haptics: the game only ever asks for one pulse of a kind, and
// prepares and shuts the service down around a scene. The desktop has no motor,
// so its service does nothing; tests record what was asked for.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Prepare() = 0;
    virtual void Pulse(HapticKind kind) = 0;
    virtual void Shutdown() = 0;
};

class NullHaptics final : public Haptics {
public:
    void Prepare() override {}
    void Pulse(HapticKind) override {}
    void Shutdown() override {}
};

class RecordingHaptics final : public Haptics {
public:
    void Prepare() override { ++prepares; }
    void Pulse(HapticKind kind) override { pulses.push_back(kind); }
    void Shutdown() override { ++shutdowns; }

    size_t Count(HapticKind kind) const;

    std::vector<HapticKind> pulses; // every pulse asked for, in order
    int prepares = 0;
    int shutdowns = 0;
};

} // namespace engine
