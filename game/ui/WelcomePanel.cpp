#include "game/ui/WelcomePanel.h"

namespace game {

WelcomePanel* WelcomePanel::_instance = nullptr;

void WelcomePanel::OnCreate() {
    UIPanel::OnCreate();
    _instance = this;
}

void WelcomePanel::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

} // namespace game
