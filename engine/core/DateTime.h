#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A calendar instant as the save format stores it: 100 ns ticks since
// 0001-01-01 00:00 and a kind (0 unspecified, 1 UTC, 2 local). Arithmetic keeps
// the kind; comparisons look at ticks only.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    enum Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    int64_t ticks = 0;
    Kind kind = Unspecified;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, Kind kind = Local);

    DateTime AddSeconds(double seconds) const;
    double SecondsSince(const DateTime& earlier) const;

    // "2026-01-31T18:05:09", to the whole second: how logs and records outside
    // the save file write an instant.
    std::string ToIsoString() const;

    friend bool operator==(const DateTime& a, const DateTime& b) {
        return a.ticks == b.ticks && a.kind == b.kind;
    }
    friend bool operator<(const DateTime& a, const DateTime& b) { return a.ticks < b.ticks; }
};

} // namespace engine
