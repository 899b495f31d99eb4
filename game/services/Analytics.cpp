/*
 * Turns the game's calls into time-stamped events and hands them to the engine's analytics client.
 * The three Register methods all go through Send, which drops events until Init has set the flag.
 */
#include "game/services/Analytics.h"

#include "engine/services/AnalyticsClient.h"
#include "engine/services/Clock.h"
#include "engine/services/Services.h"

namespace game {

namespace {

// Without a score the event's score stays unset, which differs from a reported score of 0.
void Send(engine::AnalyticsEvent::Kind kind, const std::string& name,
          std::optional<int32_t> score = std::nullopt) {
    if (!Analytics::ga_inited) {
        return;
    }
    engine::AnalyticsEvent event;
    event.time = engine::Services::Clock().Now();
    event.kind = kind;
    event.name = name;
    event.score = score;
    engine::Services::Analytics().Send(event);
}

} // namespace

void Analytics::Init() {
    if (ga_inited) {
        return;
    }
    // The client is initialised before the flag is raised, so Send cannot reach it earlier. The
    // flag is static, so repeated calls, even from another scene, return above.
    engine::Services::Analytics().Initialize();
    ga_inited = true;
}

void Analytics::RegisterGameStart(const std::string& level) {
    Send(engine::AnalyticsEvent::Kind::ProgressionStart, level);
}

void Analytics::RegisterGameEnd(const std::string& level, int32_t score) {
    Send(engine::AnalyticsEvent::Kind::ProgressionComplete, level, score);
}

void Analytics::RegisterEvent(const std::string& event_name,
                              const std::map<std::string, std::string>* values) {
    (void)values;
    Send(engine::AnalyticsEvent::Kind::Design, event_name);
}

} // namespace game
