/*
 * Clears `visible` on the first shape found, if there is one, and disables this behaviour either
 * way.
 */
#include "game/fx/Invisible.h"

#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

namespace game {

void Invisible::Start() {
    if (auto* shape = gameObject().GetComponentInChildren<engine::ShapeRenderer>(true)) {
        shape->visible = false;
    }
    SetEnabled(false);
}

} // namespace game
