#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Rect.h"

#include <glm/mat3x3.hpp>

namespace engine {

class Canvas;
class GameObject;

// Where an interface element sits inside its parent's rectangle. The anchors are
// fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right); when
// they meet, the element has a fixed size (`size_delta`) placed at that point;
// when they differ, it stretches with the parent, `size_delta` adding to the
// stretched size. The pivot is the element's own reference point as a fraction
// of its rectangle, and `anchored_position` is the pivot's offset from the point
// the anchors give it. All in canvas units, y up.
//
// The element's placement is derived on demand from the chain of parents up to
// the canvas, as the Transform's is, so nothing goes stale. The object's local
// scale (x, y) and rotation about z apply around the pivot; its Transform
// position is not used. An object in a canvas without a RectTransform fills its
// parent's rectangle.
class RectTransform : public Component {
public:
    Vec2 anchor_min{0.5f};
    Vec2 anchor_max{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchored_position{0.0f};
    Vec2 size_delta{100.0f};

    RectTransform() = default;

    // Convenience for the two common layouts.
    void SetFixed(const Vec2& anchor, const Vec2& size, const Vec2& position = Vec2(0.0f));
    void SetStretch(const Vec2& inset_min = Vec2(0.0f), const Vec2& inset_max = Vec2(0.0f));

    // The element's rectangle around its pivot, in its own units.
    Rect rect() const;
    // The pivot's place in the parent's rectangle plane, around the parent's pivot.
    Vec2 localPosition() const;
    // The screen-aligned bounds in pixels (origin bottom-left); empty off any canvas.
    Rect screenRect() const;
    bool ContainsScreenPoint(const Vec2& screen_point) const;
    // A screen point in this rectangle's plane, around its pivot, in its own
    // units. False when the element is on no canvas or squashed to nothing.
    bool ScreenPointToLocalPoint(const Vec2& screen_point, Vec2& local_point) const;
    Vec2 LocalPointToScreenPoint(const Vec2& local_point) const;

    Canvas* canvas() const;

    // An object's complete placement: its rectangle and the map from its own
    // plane to screen pixels. Layout walks build these from the parent's.
    struct Placement {
        glm::mat3 to_screen{1.0f};
        Rect rect;
        Vec2 local_position{0.0f};
        bool on_canvas = false;

        Vec2 ToScreen(const Vec2& local) const;
        // False when the map cannot be inverted (a zero scale).
        bool ToLocal(const Vec2& screen, Vec2& local) const;
        Rect ScreenBounds() const;
    };
    static Placement PlacementOf(const GameObject& object);
    static Placement PlaceChild(const Placement& parent, const GameObject& child);
};

} // namespace engine
