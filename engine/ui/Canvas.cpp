/*
 * Derives one scale from the current screen and the reference resolution, and builds the canvas's
 * size, rectangle and point conversions on it. Nothing is cached, so a resized screen takes effect
 * at the next call.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 Canvas::ScreenSize() const {
    return world().input().screenSize();
}

float Canvas::scaleFactor() const {
    const Vec2 screen = ScreenSize();
    // A zero or negative reference would make the log meaningless; treat such a
    // side as already matching the screen.
    const float w = reference_resolution.x > 0.0f ? reference_resolution.x : screen.x;
    const float h = reference_resolution.y > 0.0f ? reference_resolution.y : screen.y;
    const float log_w = std::log2(screen.x / w);
    const float log_h = std::log2(screen.y / h);
    // On a 2160 x 1920 screen against 1080 x 1920 the logs are 1 and 0, so a match of 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(math::LerpUnclamped(log_w, log_h, math::Clamp01(match)));
}

Vec2 Canvas::size() const {
    return ScreenSize() / scaleFactor();
}

Rect Canvas::rect() const {
    const Vec2 half = size() * 0.5f;
    return {-half, half};
}

Vec2 Canvas::CanvasToScreenPoint(const Vec2& canvas_point) const {
    return canvas_point * scaleFactor() + ScreenSize() * 0.5f;
}

Vec2 Canvas::ScreenToCanvasPoint(const Vec2& screen_point) const {
    return (screen_point - ScreenSize() * 0.5f) / scaleFactor();
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // Goes on past the first canvas found, so the last one met, the outermost, wins.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

bool Canvas::isRoot() const {
    return RootOf(gameObject()) == this;
}

} // namespace engine
