#pragma once

#include "engine/core/DateTime.h"

namespace engine {

// The local wall clock. Game time never comes from here (that is the frame's
// scaled time); this is for calendar things: save stamps, daily rewards,
// reminders.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start = DateTime::FromCivil(2026, 1, 1)) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

} // namespace engine
