/*
 * Keeps a base instant and adds the unscaled time that has passed since it was set. Follow and Set
 * both move the base, and Now derives the reading from it without changing anything. Format and
 * Parse carry an instant to and from text down to a single tick.
 */
#include "GameClock.h"

#include "engine/core/Time.h"

#include <charconv>
#include <cmath>
#include <cstdio>

void GameClock::Follow(const engine::Time* time) {
    // The reading must be taken before time_ changes, since Now still measures against the old
    // source. Setting it again afterwards ties the base to the new source, so the clock does not
    // jump.
    const engine::DateTime now = Now();
    time_ = time;
    Set(now);
}

void GameClock::Set(engine::DateTime now) {
    base_ = now;
    base_time_ = time_ ? time_->unscaledTime() : 0.0;
}

double GameClock::Elapsed() const {
    return time_ ? time_->unscaledTime() - base_time_ : 0.0;
}

engine::DateTime GameClock::Now() const {
    // In whole ticks: the tick count is too large for a double to keep them.
    const auto ticks = static_cast<int64_t>(
        std::llround(Elapsed() * static_cast<double>(engine::DateTime::kTicksPerSecond)));
    return engine::DateTime{base_.ticks + ticks, base_.kind};
}

std::string GameClock::Format(engine::DateTime t) {
    int64_t fraction =
        (t.ticks - engine::DateTime::kUnixEpochTicks) % engine::DateTime::kTicksPerSecond;
    // The remainder takes the sign of the dividend, so an instant before 1970 can give a negative
    // one. One tick before the epoch gives -1, which becomes 9999999.
    if (fraction < 0) {
        fraction += engine::DateTime::kTicksPerSecond;
    }
    char text[16];
    std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
    return t.ToIsoString() + text;
}

std::optional<engine::DateTime> GameClock::Parse(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS, then an optional fraction of up to seven digits.
    const auto number = [&](size_t at, size_t digits, int& out) {
        if (at + digits > text.size()) {
            return false;
        }
        const char* first = text.data() + at;
        const auto [end, ec] = std::from_chars(first, first + digits, out);
        // All the digits must be used, so "7:" is no two-digit number.
        return ec == std::errc() && end == first + digits;
    };
    const auto at = [&](size_t i, char c) { return i < text.size() && text[i] == c; };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!number(0, 4, year) || !at(4, '-') || !number(5, 2, month) || !at(7, '-') ||
        !number(8, 2, day) || !at(10, 'T') || !number(11, 2, hour) || !at(13, ':') ||
        !number(14, 2, minute) || !at(16, ':') || !number(17, 2, second)) {
        return std::nullopt;
    }
    // from_chars accepts a minus sign for an int, so "-5" can pass as two digits; the lower bounds
    // turn it away.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (text.size() > 19) {
        // There are at least 20 characters here, so this cannot wrap; a lone '.' leaves 0 digits
        // and is refused.
        const size_t digits = text.size() - 20;
        if (!at(19, '.') || digits < 1 || digits > 7) {
            return std::nullopt;
        }
        int value = 0;
        if (!number(20, digits, value) || value < 0) {
            return std::nullopt;
        }
        fraction = value;
        // Scales the digits to ticks: ".5" reads as 5 and grows to 5000000, half a second.
        for (size_t i = digits; i < 7; ++i) {
            fraction *= 10;
        }
    }
    engine::DateTime t = engine::DateTime::FromCivil(year, month, day, hour, minute, second);
    t.ticks += fraction;
    return t;
}
