#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

// What the game tells the analytics service: level starts and ends as
// progressions, milestones as design events. Nothing is sent before the first
// Init of the program run, and what is asked for before it is dropped, not kept
// for later: a puzzle solved straight from the start scene goes unreported.
class Analytics {
public:
    static inline bool ga_inited = false;

    static void Init();
    static void RegisterGameStart(const std::string& level);
    // Sent for wins and losses alike; the score carries the outcome.
    static void RegisterGameEnd(const std::string& level, int32_t score);
    // `values` are accepted for the callers' sake but never sent.
    static void RegisterEvent(const std::string& event_name,
                              const std::map<std::string, std::string>* values = nullptr);
};

} // namespace game
