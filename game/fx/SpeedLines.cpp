/*
 * Moves each child toward `near_z` and wraps it by the whole span, so the spacing between streaks
 * survives the wrap.
 */
#include "game/fx/SpeedLines.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/TheGame.h"

namespace game {

void SpeedLines::Update() {
    if (const TheGame* game = TheGame::Get(); game && game->IsPausedOrEnded()) {
        return;
    }
    const float span = far_z - near_z;
    // With a span of zero or less, the wrapping loop below would never bring a streak back into
    // range.
    if (span <= 0.0f) {
        return;
    }
    const float step = speed * world().time().deltaTime();
    for (engine::Transform* streak : transform().children()) {
        engine::Vec3 at = streak->localPosition();
        at.z -= step;
        // With the default range the span is 3, so a streak at 1.0 returns at 4.0; a long frame
        // may need several turns.
        while (at.z < near_z) {
            at.z += span;
        }
        streak->SetLocalPosition(at);
    }
}

} // namespace game
