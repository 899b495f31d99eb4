/*
 * Compares the player level with a place's requirement and applies the result to the title, the
 * lock markers and the arrow.
 */
#include "game/meta/PlaceLock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/meta/MapArrow.h"

namespace game {

PlaceLock PlaceLock::Evaluate(int32_t level_required) {
    PlaceLock lock;
    // Without a profile both flags keep their default of false, and the place shows as locked.
    if (const PlayerData* p = PlayerData::Get()) {
        lock.unlocked = p->player_level >= level_required;
        // For a requirement of 3, level 2 sets neither flag, level 3 sets both and level 4 sets
        // unlocked alone.
        lock.just_unlocked = p->player_level == level_required;
    }
    return lock;
}

void PlaceLock::Apply(engine::Text* title, engine::GameObject* locked_img,
                      engine::GameObject* locked_look, const engine::Vec3& position) const {
    if (title) {
        title->gameObject().SetActive(unlocked);
    }
    for (engine::GameObject* marker : {locked_img, locked_look}) {
        if (marker) {
            marker->SetActive(!unlocked);
        }
    }
    if (just_unlocked) {
        if (MapArrow* arrow = MapArrow::Get()) {
            arrow->MoveTo(position);
        }
    }
}

} // namespace game
