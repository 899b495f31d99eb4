/*
 * Lets a tap on an open map place fade the screen and then load that place's scene. Start works
 * out the lock once and OnTap goes by that result, turning away locked places and unknown scenes
 * before the fade. LoadScene then runs kFadeToScene later, which gives the curtain time to close.
 */
#include "game/meta/SpecialLocation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/meta/MapArrow.h"
#include "game/meta/MapScene.h"
#include "game/meta/MapUI.h"
#include "game/meta/PlaceLock.h"
#include "game/ui/BlackPanel.h"

namespace game {

void SpecialLocation::Start() {
    const PlaceLock lock = PlaceLock::Evaluate(level_required);
    unlocked = lock.unlocked;
    just_unlocked = lock.just_unlocked;
    lock.Apply(title, locked_img, locked_look, transform().position());
}

void SpecialLocation::OnTap() {
    // A pending LoadScene means the fade has begun, so further taps are ignored; the name must
    // match the one given to Invoke.
    if (MapScene::IsUIOpen() || IsInvoking("LoadScene")) {
        return;
    }
    if (!unlocked) {
        MapUI::Tell(MapUI::OpensAt(level_required));
        return;
    }
    // Refused here, before the fade, rather than behind a black screen.
    if (!world().HasScene(scene)) {
        engine::Services::Log().Write("Map place: no scene '" + scene + "', not entered");
        return;
    }
    if (BlackPanel* curtain = BlackPanel::Get()) {
        curtain->Show(false);
    }
    Invoke("LoadScene", kFadeToScene, [this] { LoadScene(); });
}

void SpecialLocation::LoadScene() {
    world().LoadScene(scene);
}

} // namespace game
