#include "engine/services/JsonLinesAnalytics.h"

#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Services.h"

namespace engine {

std::filesystem::path JsonLinesAnalytics::FilePath() {
    return Services::DataFolder().Path() / kFileName;
}

void JsonLinesAnalytics::Send(const AnalyticsEvent& event) {
    // Appended per event, each line whole or not at all: a session sends a
    // handful, and a crash never leaves a line half written.
    std::string error;
    if (!AppendLinesWhole(FilePath(), event.ToJsonLine() + '\n', &error)) {
        Services::Log().Write("Analytics: " + error);
    }
    for (const auto& watcher : watchers_) {
        watcher(event);
    }
}

} // namespace engine
