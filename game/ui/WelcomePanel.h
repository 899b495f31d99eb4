#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

namespace game {

class PlayerData;

// The greeting shown on the first visit to the map and to the mansion. Its close
// button is bound to Hide.
class WelcomePanel : public UIPanel, public engine::SceneSingleton<WelcomePanel> {
public:
    // On the first arrival (`reached` still false): marks it and saves at
    // once, so the greeting and `event` come once per player, not once per
    // launch that closes before another save; then counts the event and greets.
    static void GreetOnce(PlayerData& profile, bool PlayerData::*reached, const char* event);

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
