/*
 * Each frame, projects a point near a world object onto the screen, converts it to canvas units
 * and moves its own interface element there.
 */
#include "game/meta/MapPin.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

// After the places have moved, so the label sits on this frame's picture.
void MapPin::LateUpdate() {
    engine::GameObject* place = target.get();
    const engine::Camera* cam = engine::Camera::Current();
    engine::Canvas* canvas = engine::Canvas::RootOf(gameObject());
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    // If any part is missing, the element keeps its last position.
    if (!place || !cam || !canvas || !rect) {
        return;
    }
    const engine::Vec3 seen = cam->WorldToScreenPoint(place->transform().position() + world_offset);
    // With both anchors at the middle, anchored_position is an offset from the canvas centre and
    // does not depend on the canvas size.
    rect->anchor_min = engine::Vec2(0.5f);
    rect->anchor_max = engine::Vec2(0.5f);
    rect->anchored_position =
        canvas->ScreenToCanvasPoint(engine::Vec2(seen.x, seen.y)) + screen_offset;
}

} // namespace game
