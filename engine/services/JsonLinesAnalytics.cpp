#include "engine/services/JsonLinesAnalytics.h"

#include "engine/services/Services.h"

#include <fstream>

namespace engine {

std::filesystem::path JsonLinesAnalytics::FilePath() {
    return Services::DataFolder().Path() / kFileName;
}

void JsonLinesAnalytics::Send(const AnalyticsEvent& event) {
    // Opened per event: a session sends a handful, and a crash never leaves a
    // line half in a buffer.
    std::ofstream out(FilePath(), std::ios::app | std::ios::binary);
    if (out) {
        out << event.ToJsonLine() << '\n';
    }
    for (const auto& watcher : watchers_) {
        watcher(event);
    }
}

} // namespace engine
