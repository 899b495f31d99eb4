/*
 * Registers the game's notification channel when the component is created, then passes reminders
 * and cancellations on to the engine's service. Scheduled reminders carry the same channel id that
 * was registered, so the two must stay equal.
 */
#include "game/services/Notification.h"

#include "engine/services/Clock.h"
#include "engine/services/NotificationService.h"
#include "engine/services/Services.h"

namespace game {

void Notification::OnCreate() {
    Claim();
    Initialize();
}

void Notification::OnDestroy() {
    Release();
}

void Notification::Initialize() {
    // The flag is static and outlives the scene: a Notification created in a later scene skips the
    // registration.
    if (inited) {
        return;
    }
    inited = true;
    engine::NotificationChannel channel;
    channel.id = notif_channel;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = 4; // high
    engine::Services::Notifications().RegisterChannel(channel);
}

void Notification::ScheduleLocalNotification(int32_t seconds, const std::string& title,
                                             const std::string& text) {
    engine::LocalNotification notification;
    notification.channel = notif_channel;
    notification.title = title;
    notification.text = text;
    // The service gets a moment, not a delay: 86400 seconds gives the time one day after this
    // call.
    notification.fire_time = engine::Services::Clock().Now().AddSeconds(seconds);
    engine::Services::Notifications().Schedule(notification);
}

void Notification::CancelAll() {
    engine::Services::Notifications().CancelAll();
}

} // namespace game
