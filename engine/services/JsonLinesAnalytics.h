#pragma once

#include "engine/services/AnalyticsClient.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

// The desktop's analytics client: there is no service to talk to, so each event
// is appended as one JSON line to "analytics.jsonl" in the private data folder,
// where a designer can read a session back. Watchers (the front end's
// --events) hear every event as it is sent, whether or not the file took it.
class JsonLinesAnalytics final : public AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    void Initialize() override {}
    void Send(const AnalyticsEvent& event) override;

    void OnEvent(std::function<void(const AnalyticsEvent&)> watcher) {
        watchers_.push_back(std::move(watcher));
    }

    // In the data folder installed now.
    static std::filesystem::path FilePath();

private:
    std::vector<std::function<void(const AnalyticsEvent&)>> watchers_;
};

} // namespace engine
