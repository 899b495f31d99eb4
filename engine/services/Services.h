#pragma once

namespace engine {

// Only the interfaces' names: a unit includes the header of each service it
// calls, so an edit to one service rebuilds its callers and not every unit
// that reaches any service.
class AnalyticsClient;
class Clock;
class DataFolder;
class DebugLog;
class Haptics;
class NotificationService;
class Random;

// Service locator for the platform services. Each slot starts with a harmless
// default (a log that discards, the system clock, a seed-1 generator, a data
// folder in the working directory, haptics that do nothing, analytics and notifications
// that go nowhere) so headless code never meets a null; the front end and tests install their
// own. The locator does not own what it is given: callers keep the services alive while
// installed.
class Services {
public:
    static engine::DebugLog& Log();
    static engine::Clock& Clock();
    static engine::Random& Random();
    static engine::DataFolder& DataFolder();
    static engine::AnalyticsClient& Analytics();
    static engine::NotificationService& Notifications();
    static engine::Haptics& Haptics();

    static void SetLog(engine::DebugLog* log);
    static void SetClock(engine::Clock* clock);
    static void SetRandom(engine::Random* random);
    static void SetDataFolder(engine::DataFolder* folder);
    static void SetAnalytics(engine::AnalyticsClient* analytics);
    static void SetNotifications(engine::NotificationService* notifications);
    static void SetHaptics(engine::Haptics* haptics);

    // Puts every slot back to its default.
    static void Reset();
};

} // namespace engine
