/*
 * Claims the scene's panel slot and greets once per flag, which the caller picks by member
 * pointer.
 */
#include "game/ui/WelcomePanel.h"

#include "game/data/PlayerData.h"
#include "game/services/Analytics.h"

namespace game {

void WelcomePanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void WelcomePanel::OnDestroy() {
    Release();
}

void WelcomePanel::GreetOnce(PlayerData& profile, bool PlayerData::*reached, const char* event) {
    if (profile.*reached) {
        return;
    }
    profile.*reached = true;
    profile.Save();
    Analytics::RegisterEvent(event);
    // A scene without the panel still uses up the flag.
    if (WelcomePanel* welcome = Get()) {
        welcome->Show(false);
    }
}

} // namespace game
