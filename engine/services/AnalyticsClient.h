#pragma once

#include "engine/services/AnalyticsEvent.h"

#include <vector>

namespace engine {

// The platform's game-analytics client. The game initialises it once and then
// only sends; nothing comes back, and a client that cannot deliver simply loses
// the event.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void Initialize() = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

class NullAnalyticsClient final : public AnalyticsClient {
public:
    void Initialize() override {}
    void Send(const AnalyticsEvent&) override {}
};

// Test double: keeps what it was asked for.
class RecordingAnalyticsClient final : public AnalyticsClient {
public:
    void Initialize() override { ++initialisations; }
    void Send(const AnalyticsEvent& event) override { events.push_back(event); }

    int initialisations = 0;
    std::vector<AnalyticsEvent> events; // in the order sent
};

} // namespace engine
