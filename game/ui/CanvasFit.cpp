/*
 * Chooses each frame whether the canvas scales by screen width or height, so a resized window is
 * followed at the next update.
 */
#include "game/ui/CanvasFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace game {

void CanvasFit::Start() {
    Update();
}

void CanvasFit::Update() {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    const engine::Vec2 screen = world().input().screenSize();
    if (!canvas || screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    const engine::Vec2 layout = canvas->reference_resolution;
    // Compares width-to-height ratios by cross-multiplying, without a division. A 1920x1080 screen
    // with a 1080x1920 layout gives 3686400 > 1166400, so match is 1 (height); equal shapes give 0
    // (width).
    const bool wider = screen.x * layout.y > layout.x * screen.y;
    canvas->match = wider ? 1.0f : 0.0f;
}

} // namespace game
