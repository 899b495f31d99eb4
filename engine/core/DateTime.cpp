/*
 * Turns civil dates into ticks and back by way of a day count from 1970-01-01, with a pair of
 * inverse helpers doing the calendar work.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so a leap day comes last; January and February count towards the
    // year before.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years: -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse: a proleptic Gregorian date from days since 1970-01-01.
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing: day 1460, a 29 February, gives 1459 / 365 = 3 and
    // stays in year 3.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

} // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             Kind kind) {
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Fields are not range-checked; hour 24 runs on into the next day.
    const int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return DateTime{kUnixEpochTicks + seconds * kTicksPerSecond, kind};
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = std::round(seconds * static_cast<double>(kTicksPerSecond));
    const double result = static_cast<double>(ticks) + delta;
    // Clamping comes before the cast, since a double too large for int64_t cannot be converted.
    const double clamped = std::clamp(result, 0.0, static_cast<double>(kMaxTicks));
    return DateTime{static_cast<int64_t>(clamped), kind};
}

std::string DateTime::ToIsoString() const {
    // Division truncates towards zero, so instants before 1970 need one less: -1 tick becomes
    // second -1, not 0.
    const int64_t seconds = (ticks - kUnixEpochTicks) / kTicksPerSecond -
                            ((ticks - kUnixEpochTicks) % kTicksPerSecond < 0 ? 1 : 0);
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Second -1 leaves a rest of -1, which becomes 86399 on the day before, 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld",
                  static_cast<long long>(y), m, d, static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return text;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // Subtracting as integers first keeps the difference exact until the conversion; it is
    // negative when `earlier` is in fact later.
    return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(kTicksPerSecond);
}

} // namespace engine
