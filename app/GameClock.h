#pragma once

#include "engine/core/DateTime.h"
#include "engine/services/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Time;
}

// The wall clock as the game reads it: an instant set at the start (or later)
// that runs on with the frames' unscaled time. Headless, that makes the daily
// gift, the reminder and the profile's stamps a function of the run alone, so
// the same seed and input give the same profile; in a window the front end
// sets it back to the real clock whenever the two drift apart, and a recording
// notes each setting so that its replay reads the same clock frame by frame.
class GameClock final : public engine::Clock {
public:
    explicit GameClock(engine::DateTime start) : base_(start) {}

    // The frames' clock to run on; until then the clock stands at its base.
    void Follow(const engine::Time* time);
    // From now on the clock reads `now`, running on from here.
    void Set(engine::DateTime now);

    engine::DateTime Now() const override;

    // "2026-12-24T09:45:25.1234567" (the fraction, in 100 ns ticks, may be
    // shorter or left out when reading).
    static std::string Format(engine::DateTime t);
    static std::optional<engine::DateTime> Parse(std::string_view text);

private:
    double Elapsed() const;

    engine::DateTime base_;
    double base_time_ = 0.0; // the frames' unscaled time when base_ was read
    const engine::Time* time_ = nullptr;
};
