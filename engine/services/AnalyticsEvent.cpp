#include "engine/services/AnalyticsEvent.h"

#include <nlohmann/json.hpp>

namespace engine {

const char* AnalyticsEvent::KindName(Kind kind) {
    switch (kind) {
    case Kind::ProgressionStart:
        return "progression_start";
    case Kind::ProgressionComplete:
        return "progression_complete";
    case Kind::Design:
        return "design";
    }
    return "unknown";
}

std::string AnalyticsEvent::Describe() const {
    std::string text = std::string(KindName(kind)) + " " + name;
    if (score) {
        text += " score " + std::to_string(*score);
    }
    return text;
}

std::string AnalyticsEvent::ToJsonLine() const {
    // An ordered object keeps the fields in the order a reader expects them.
    nlohmann::ordered_json line;
    line["time"] = time.ToIsoString();
    line["kind"] = KindName(kind);
    line["name"] = name;
    if (score) {
        line["score"] = *score;
    }
    // Names come from assets; a stray byte must not make the whole line unreadable.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine
