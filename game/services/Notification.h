#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

#include <cstdint>
#include <string>

namespace game {

// Keeps the one reminder the game has on the device: the start scene cancels
// what is pending and sets a new one a day ahead, so a player who comes back
// daily never sees it. The start scene must hold one of these.
class Notification : public engine::Behaviour, public engine::SceneSingleton<Notification> {
public:
    static constexpr const char* notif_channel = "zorbel";
    static inline bool inited = false; // the channel is registered for this program run

    // Registers the game's channel, once per program run.
    void Initialize();
    void ScheduleLocalNotification(int32_t seconds, const std::string& title,
                                   const std::string& text);
    void CancelAll();

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
