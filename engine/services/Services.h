#pragma once

#include "engine/services/AnalyticsClient.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Haptics.h"
#include "engine/services/NotificationService.h"
#include "engine/services/Random.h"
#include "engine/services/StoredNotifications.h"

namespace engine {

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

// Installs test doubles for the lifetime of a test and puts the defaults back
// afterwards.
class ScopedTestServices {
public:
    explicit ScopedTestServices(uint32_t seed = 1);
    ~ScopedTestServices();
    ScopedTestServices(const ScopedTestServices&) = delete;
    ScopedTestServices& operator=(const ScopedTestServices&) = delete;

    CapturedLog log;
    FakeClock clock;
    SeededRandom random;
    TempDataFolder data_folder;
    RecordingAnalyticsClient analytics;
    // Kept in data_folder, as the desktop keeps them.
    StoredNotifications notifications;
    RecordingHaptics haptics;
};

} // namespace engine
