/*
 * Turns anchors, pivot and offsets into a rectangle and a matrix to screen pixels. PlacementOf
 * finds the outermost canvas, recurses up to it and applies PlaceChild on the way back down; the
 * public queries read their answer from that result. Each query repeats the whole walk, so code
 * visiting many elements can carry the parent's placement and call PlaceChild itself.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace engine {

namespace {

glm::mat3 Affine(const Vec2& translation, float cos_a, float sin_a, const Vec2& scale) {
    // Columns: the scaled, rotated x and y axes, then the translation.
    return glm::mat3(Vec3(cos_a * scale.x, sin_a * scale.x, 0.0f),
                     Vec3(-sin_a * scale.y, cos_a * scale.y, 0.0f), Vec3(translation, 1.0f));
}

// The root canvas must be on the object or above it, as RootOf ensures; otherwise the climb would
// run past the topmost parent and dereference null.
RectTransform::Placement PlaceRecursive(const GameObject& object, const Canvas& root) {
    if (&object == &root.gameObject()) {
        RectTransform::Placement p;
        const float s = root.scaleFactor();
        p.to_screen = Affine(root.CanvasToScreenPoint(Vec2(0.0f)), 1.0f, 0.0f, Vec2(s));
        // The root's own rectangle comes from the canvas alone: a RectTransform on the same object
        // is not consulted.
        p.rect = root.rect();
        p.on_canvas = true;
        return p;
    }
    const RectTransform::Placement parent =
        PlaceRecursive(object.transform().parent()->gameObject(), root);
    return RectTransform::PlaceChild(parent, object);
}

} // namespace

void RectTransform::SetFixed(const Vec2& anchor, const Vec2& size, const Vec2& position) {
    anchor_min = anchor_max = anchor;
    size_delta = size;
    anchored_position = position;
}

void RectTransform::SetStretch(const Vec2& inset_min, const Vec2& inset_max) {
    anchor_min = Vec2(0.0f);
    anchor_max = Vec2(1.0f);
    pivot = Vec2(0.5f);
    // Insets move the edges inward; the pivot sits half-way between the shifts.
    size_delta = -(inset_min + inset_max);
    // Insets of 10 at the left and 30 at the right in a parent 100 wide give a width of 60 centred
    // at 40, which is 10 left of the middle: (10 - 30) / 2.
    anchored_position = (inset_min - inset_max) * 0.5f;
}

Vec2 RectTransform::Placement::ToScreen(const Vec2& local) const {
    return Vec2(to_screen * Vec3(local, 1.0f));
}

bool RectTransform::Placement::ToLocal(const Vec2& screen, Vec2& local) const {
    // The determinant of the 2 x 2 part is the area scale; near zero the plane has collapsed and
    // has no inverse. On failure the output is left untouched.
    const float det = to_screen[0][0] * to_screen[1][1] - to_screen[1][0] * to_screen[0][1];
    if (!on_canvas || std::abs(det) < 1e-12f) {
        return false;
    }
    local = Vec2(glm::inverse(to_screen) * Vec3(screen, 1.0f));
    return true;
}

Rect RectTransform::Placement::ScreenBounds() const {
    if (!on_canvas) {
        return {};
    }
    // All four corners are needed, since a rotated element's extremes may lie at any of them.
    const Vec2 corners[] = {ToScreen(rect.min), ToScreen({rect.max.x, rect.min.y}),
                            ToScreen(rect.max), ToScreen({rect.min.x, rect.max.y})};
    Rect r{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

RectTransform::Placement RectTransform::PlaceChild(const Placement& parent,
                                                   const GameObject& child) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    if (!rt) {
        // The child shares the parent's plane, rectangle and pivot, so its offset from that pivot
        // is zero.
        Placement same = parent;
        same.local_position = Vec2(0.0f);
        return same;
    }
    const Rect& pr = parent.rect;
    // A parent spanning -200 to 200 with anchors 0.25 and 0.75 gives -100 to 100; a size_delta of
    // 20 makes the width 220.
    const Vec2 a_min = pr.min + rt->anchor_min * pr.size();
    const Vec2 a_max = pr.min + rt->anchor_max * pr.size();
    const Vec2 size = (a_max - a_min) + rt->size_delta;
    const Vec2 pivot_at = a_min + (a_max - a_min) * rt->pivot + rt->anchored_position;

    const Transform& t = child.transform();
    // Only the turn about z means anything on a flat canvas.
    const Vec3 x_axis = t.localRotation() * math::kRight;
    const float angle = std::atan2(x_axis.y, x_axis.x);
    const Vec2 scale(t.localScale());

    Placement p;
    p.on_canvas = parent.on_canvas;
    p.local_position = pivot_at;
    // The pivot becomes the origin of the element's own plane: a width of 100 with pivot 0.25
    // spans -25 to 75.
    p.rect = {-rt->pivot * size, (Vec2(1.0f) - rt->pivot) * size};
    // The child's map is applied first, then the parent's, so parent scale and rotation carry down
    // the chain.
    p.to_screen = parent.to_screen * Affine(pivot_at, std::cos(angle), std::sin(angle), scale);
    return p;
}

RectTransform::Placement RectTransform::PlacementOf(const GameObject& object) {
    const Canvas* root = Canvas::RootOf(object);
    if (!root) {
        return {};
    }
    return PlaceRecursive(object, *root);
}

Canvas* RectTransform::canvas() const {
    return Canvas::RootOf(gameObject());
}

Rect RectTransform::rect() const {
    return PlacementOf(gameObject()).rect;
}

Vec2 RectTransform::localPosition() const {
    return PlacementOf(gameObject()).local_position;
}

Rect RectTransform::screenRect() const {
    return PlacementOf(gameObject()).ScreenBounds();
}

bool RectTransform::ContainsScreenPoint(const Vec2& screen_point) const {
    const Placement p = PlacementOf(gameObject());
    Vec2 local;
    // Testing in the element's own plane follows its rotated shape, not the larger screen bounds.
    // The rectangle test must come second, as the point is only set when ToLocal succeeds.
    return p.ToLocal(screen_point, local) && p.rect.Contains(local);
}

bool RectTransform::ScreenPointToLocalPoint(const Vec2& screen_point, Vec2& local_point) const {
    return PlacementOf(gameObject()).ToLocal(screen_point, local_point);
}

// Off any canvas the default placement's identity map returns the point unchanged.
Vec2 RectTransform::LocalPointToScreenPoint(const Vec2& local_point) const {
    return PlacementOf(gameObject()).ToScreen(local_point);
}

} // namespace engine
