/*
 * Holds one pointer per service, and the getters dereference whatever is installed. Setting null
 * brings back that slot's default, so a getter has something to return at any time. The pointers
 * are plain globals with no locking, and nothing here deletes an installed service.
 */
#include "engine/services/Services.h"

#include "engine/services/AnalyticsClient.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Haptics.h"
#include "engine/services/NotificationService.h"
#include "engine/services/Random.h"

#include <filesystem>

namespace engine {

namespace {

NullLog g_null_log;
SystemClock g_system_clock;
SeededRandom g_default_random{1};
NullAnalyticsClient g_null_analytics;
NullNotificationService g_null_notifications;
NullHaptics g_null_haptics;

// Built on first request because constructing it creates the directory on disk; a program that
// installs its own folder before asking for one leaves no "getaway-data" behind. The working
// directory is read just that once.
engine::DataFolder& DefaultFolder() {
    static FixedDataFolder folder{std::filesystem::current_path() / "getaway-data"};
    return folder;
}

DebugLog* g_log = &g_null_log;
Clock* g_clock = &g_system_clock;
Random* g_random = &g_default_random;
// Null stands for DefaultFolder(), which the getter resolves, so neither start-up nor Reset
// creates the directory.
DataFolder* g_folder = nullptr;
AnalyticsClient* g_analytics = &g_null_analytics;
NotificationService* g_notifications = &g_null_notifications;
Haptics* g_haptics = &g_null_haptics;

} // namespace

engine::DebugLog& Services::Log() {
    return *g_log;
}
engine::Clock& Services::Clock() {
    return *g_clock;
}
engine::Random& Services::Random() {
    return *g_random;
}
engine::DataFolder& Services::DataFolder() {
    return g_folder ? *g_folder : DefaultFolder();
}
engine::AnalyticsClient& Services::Analytics() {
    return *g_analytics;
}
engine::NotificationService& Services::Notifications() {
    return *g_notifications;
}

engine::Haptics& Services::Haptics() {
    return *g_haptics;
}

void Services::SetLog(DebugLog* log) {
    g_log = log ? log : &g_null_log;
}
// The type is written engine::Clock because inside Services plain Clock names the getter.
void Services::SetClock(engine::Clock* clock) {
    g_clock = clock ? clock : &g_system_clock;
}
void Services::SetRandom(engine::Random* random) {
    g_random = random ? random : &g_default_random;
}
void Services::SetDataFolder(engine::DataFolder* folder) {
    g_folder = folder;
}
void Services::SetAnalytics(engine::AnalyticsClient* analytics) {
    g_analytics = analytics ? analytics : &g_null_analytics;
}
void Services::SetNotifications(engine::NotificationService* notifications) {
    g_notifications = notifications ? notifications : &g_null_notifications;
}

void Services::SetHaptics(engine::Haptics* haptics) {
    g_haptics = haptics ? haptics : &g_null_haptics;
}

// Only the pointers move: the default generator is not reseeded and carries on from its earlier
// draws.
void Services::Reset() {
    g_log = &g_null_log;
    g_clock = &g_system_clock;
    g_random = &g_default_random;
    g_folder = nullptr;
    g_analytics = &g_null_analytics;
    g_notifications = &g_null_notifications;
    g_haptics = &g_null_haptics;
}

} // namespace engine
