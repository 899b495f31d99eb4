#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

namespace game {

// The greeting shown on the first visit to the map and to the mansion. Its close
// button is bound to Hide.
class WelcomePanel : public UIPanel, public engine::SceneSingleton<WelcomePanel> {
public:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
