#include "game/ui/WelcomePanel.h"

namespace game {

void WelcomePanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void WelcomePanel::OnDestroy() {
    Release();
}

} // namespace game
