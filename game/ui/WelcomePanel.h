#pragma once

#include "game/ui/UIPanel.h"

namespace game {

// The greeting shown on the first visit to the map and to the mansion. Its close
// button is bound to Hide.
class WelcomePanel : public UIPanel {
public:
    static WelcomePanel* _instance;
    static WelcomePanel* Get() { return _instance; }

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
