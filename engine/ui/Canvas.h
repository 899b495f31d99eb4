#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Rect.h"

namespace engine {

// The root of an interface tree, drawn over the 3D picture. Interfaces are laid
// out in canvas units against a reference resolution and scaled to the real
// screen, so a layout made for 1080 x 1920 fits any phone: `match` chooses
// whether the scale follows the screen's width (0), its height (1) or a blend,
// the blend taken on a logarithmic scale so that halving one side and doubling
// the other cancel out.
//
// The canvas covers the whole screen; its own rectangle is centred on its pivot
// at the screen's middle. Canvases draw in order of `sort_order`, then creation.
// A canvas inside another canvas's tree is laid out as a plain rectangle of it.
class Canvas : public Component {
public:
    Vec2 reference_resolution{1080.0f, 1920.0f};
    float match = 0.5f; // 0 follow the width, 1 follow the height
    int sort_order = 0;

    Canvas() = default;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The screen in canvas units.
    Vec2 size() const;
    // The canvas's own rectangle around its pivot, in canvas units.
    Rect rect() const;
    // Canvas units around the pivot to screen pixels.
    Vec2 CanvasToScreenPoint(const Vec2& canvas_point) const;
    Vec2 ScreenToCanvasPoint(const Vec2& screen_point) const;

    // The outermost canvas above or on an object, or null when it is on none.
    static Canvas* RootOf(const GameObject& object);
    // Whether this canvas lies on no other canvas's tree.
    bool isRoot() const;

private:
    Vec2 ScreenSize() const;
};

} // namespace engine
