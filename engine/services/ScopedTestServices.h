#pragma once

#include "engine/services/AnalyticsClient.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Haptics.h"
#include "engine/services/Random.h"
#include "engine/services/StoredNotifications.h"

#include <cstdint>

namespace engine {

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
