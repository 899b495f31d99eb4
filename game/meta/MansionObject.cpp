/*
 * Shows or hides mansion furnishings by checking the profile's purchases against each object's
 * item and threshold, for one object at its start or for the whole shared list after a purchase.
 */
#include "game/meta/MansionObject.h"

#include "engine/core/GameObject.h"
#include "game/data/PlayerData.h"
#include "game/data/ShopData.h"

#include <algorithm>

namespace game {

void MansionObject::OnCreate() {
    obj_list.push_back(this);
}

void MansionObject::OnDestroy() {
    // RefreshAll dereferences each pointer in the list, so a destroyed object must not stay in it.
    std::erase(obj_list, this);
}

void MansionObject::Start() {
    RefreshOne();
}

void MansionObject::RefreshOne() {
    const PlayerData* p = PlayerData::Get();
    if (!shop_item || !p) {
        return;
    }
    gameObject().SetActive(p->HasPurchase(shop_item->item_id) &&
                           p->GetPurchaseLevel(shop_item->item_id) >= level_required);
}

void MansionObject::RefreshAll() {
    for (MansionObject* o : obj_list) {
        o->RefreshOne();
    }
}

} // namespace game
