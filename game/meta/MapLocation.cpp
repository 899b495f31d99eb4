/*
 * Keeps a map place in step with the profile and answers taps on it. RefreshLock works out the
 * lock flags from the player level and the location's progress, then sets the visuals by them.
 * OnTap relies on the stored flags, so a new level takes effect here only after a refresh. Live
 * places register in a shared list, which RefreshAll walks.
 */
#include "game/meta/MapLocation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/LocationData.h"
#include "game/data/PlayerData.h"
#include "game/meta/MapArrow.h"
#include "game/meta/MapLocationUI.h"
#include "game/meta/MapScene.h"
#include "game/meta/MapUI.h"
#include "game/ui/ProgressBar.h"

#include <algorithm>

namespace game {

void MapLocation::OnCreate() {
    location_list.push_back(this);
}

void MapLocation::OnDestroy() {
    // Without this, RefreshAll would follow a pointer to a destroyed place.
    std::erase(location_list, this);
}

void MapLocation::Start() {
    RefreshLock();
}

void MapLocation::RefreshLock() {
    const PlayerData* p = PlayerData::Get();
    if (!location || !p) {
        return;
    }
    const int32_t prog = p->GetLocationProgress(location->location_id);
    unlocked = p->player_level >= location->player_level_required;
    if (locked_img) {
        locked_img->SetActive(!unlocked);
    }
    if (locked_look) {
        locked_look->SetActive(!unlocked);
    }
    if (bar) {
        bar->gameObject().SetActive(unlocked);
    }
    if (title) {
        title->gameObject().SetActive(unlocked);
    }
    // Equality is meant here: a place needing level 3 counts as new at level 3 with no progress,
    // and no longer at level 4.
    just_unlocked = p->player_level == location->player_level_required && prog == 0;
    if (unlocked && just_unlocked) {
        // There is one arrow for all places, so when several are new, the last one refreshed keeps
        // it.
        if (MapArrow* arrow = MapArrow::Get()) {
            arrow->MoveTo(transform().position());
        }
    }
    if (title) {
        title->text = location->title;
    }
    if (bar) {
        bar->value = static_cast<float>(prog);
        bar->value_max = static_cast<float>(location->levels.size());
    }
}

void MapLocation::RefreshAll() {
    for (MapLocation* place : location_list) {
        place->RefreshLock();
    }
}

void MapLocation::OnTap() {
    if (MapScene::IsUIOpen() || !location) {
        return;
    }
    if (!unlocked) {
        MapUI::Tell(MapUI::OpensAt(location->player_level_required));
        return;
    }
    MapLocationUI* panel = MapLocationUI::Get();
    if (!panel) {
        return;
    }
    // A location without levels opens nothing, and its arrow stays up.
    if (!panel->ShowLocation(location)) {
        return;
    }
    if (just_unlocked) {
        if (MapArrow* arrow = MapArrow::Get()) {
            arrow->Hide();
        }
    }
}

} // namespace game
