#include "game/meta/StartScene.h"

#include "game/core/TheLevel.h"
#include "game/data/PlayerData.h"
#include "game/services/Notification.h"

namespace game {

void StartScene::OnCreate() {
    PlayerData::Load();
    PlayerData* profile = PlayerData::Get();
    if (!profile->IsVersionOk()) {
        // Another version's progress does not carry over; it is written back
        // only when the new progress is next saved.
        profile->NewGame();
        // Stamped now so that coming back here before that save (quitting a
        // run) does not reset the new game once more.
        profile->version = PlayerData::VERSION;
    }
}

void StartScene::Start() {
    // A player who opens the game every day never sees the reminder.
    if (Notification* reminder = Notification::Get()) {
        reminder->CancelAll();
        reminder->ScheduleLocalNotification(kReminderSeconds, kReminderTitle, kReminderText);
    }
    TheLevel::GoToNextLevel();
}

} // namespace game
