#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The first scene of every launch, and where quitting a run leads. It lives for
// one frame: it makes sure the profile is loaded (and belongs to this version
// of the game), sets the daily reminder a day ahead again, and sends the player
// on to the next introductory level or to the map.
class StartScene : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "Start";
    static constexpr int32_t kReminderSeconds = 86400;
    static constexpr const char* kReminderTitle = "Riches ahead! 1000 cash for you!";
    static constexpr const char* kReminderText = "Grab the cash and run your way to fame!";

    void OnCreate() override;
    void Start() override;
};

} // namespace game
