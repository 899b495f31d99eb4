/*
 * Shows the shop's place as open or locked and answers a tap with the shop panel or a notice of
 * the level needed. RefreshShop stores the lock flags that OnTap relies on; it runs at Start and
 * again through RefreshShopAll, since a purchase can raise the player level while the map is up.
 */
#include "game/meta/ShopLocation.h"

#include "engine/core/GameObject.h"
#include "game/meta/MapArrow.h"
#include "game/meta/MapScene.h"
#include "game/meta/MapUI.h"
#include "game/meta/PlaceLock.h"
#include "game/meta/ShopPanel.h"

namespace game {

void ShopLocation::OnCreate() {
    Claim();
}

void ShopLocation::OnDestroy() {
    Release();
}

void ShopLocation::Start() {
    RefreshShop();
}

void ShopLocation::RefreshShop() {
    const PlaceLock lock = PlaceLock::Evaluate(level_required);
    unlocked = lock.unlocked;
    just_unlocked = lock.just_unlocked;
    lock.Apply(title, locked_img, locked_look, transform().position());
}

void ShopLocation::RefreshShopAll() {
    if (_instance) {
        _instance->RefreshShop();
    }
}

void ShopLocation::OnTap() {
    if (MapScene::IsUIOpen()) {
        return;
    }
    if (!unlocked) {
        MapUI::Tell(MapUI::OpensAt(level_required));
        return;
    }
    if (ShopPanel* shop = ShopPanel::Get()) {
        shop->Show(false);
    }
    // A place just opened had the map's arrow moved over it; visiting the shop takes the arrow
    // away.
    if (just_unlocked) {
        if (MapArrow* arrow = MapArrow::Get()) {
            arrow->Hide();
        }
    }
}

} // namespace game
