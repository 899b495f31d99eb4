#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A channel the game's notifications are posted on, as a phone's notification
// settings list it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int32_t importance = 0; // the service's scale; 4 is high
    bool can_bypass_dnd = false;
    bool can_show_badge = false;
    bool enable_lights = false;
    bool enable_vibration = false;
    int32_t lock_screen_visibility = 0;
    std::vector<int64_t> vibration_pattern;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

// A notification waiting to be shown at a local time.
struct LocalNotification {
    std::string channel;
    std::string title;
    std::string text;
    DateTime fire_time;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

// The platform's local-notification service. What is scheduled outlives the
// program: it is the device's, not the game's.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Every notification of the game that has not been shown yet.
    virtual void CancelAll() = 0;
};

class NullNotificationService final : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const LocalNotification&) override {}
    void CancelAll() override {}
};

} // namespace engine
