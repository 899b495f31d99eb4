#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// One report to the game-analytics service: a level started or finished (a
// progression, the finish carrying a score), or a named milestone (a design
// event).
struct AnalyticsEvent {
    enum class Kind { ProgressionStart, ProgressionComplete, Design };

    DateTime time; // local wall clock when it was sent
    Kind kind = Kind::Design;
    std::string name;
    std::optional<int32_t> score;

    static const char* KindName(Kind kind); // "progression_start", ...

    // "progression_start intro_1", "progression_complete intro_1 score 0",
    // "design reached_map": one line for people watching a run.
    std::string Describe() const;
    // {"time":"...","kind":"...","name":"...","score":0}, score only when set.
    std::string ToJsonLine() const;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

} // namespace engine
