/*
 * Scrolls by changing only the content's anchored y. ComputeExtents brings viewport and content
 * into the plane of the content's parent, PositionOf turns those extents into a position, and
 * SetVerticalPosition inverts that. A press goes through BeginPress, which records the starting y,
 * then DragBy, which measures from it, then EndPress. Extents are computed anew for each query, so
 * layout changes between calls are picked up.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Below this the content counts as exactly fitting, so float noise does not make
// a full list look scrollable.
constexpr float kMinTravel = 1e-3f;
} // namespace

void ScrollView::SetContent(RectTransform* content) {
    // Held weakly, so the methods here fetch the content again and test it for null before use.
    content_ = content ? content->WeakAs(content) : Weak<RectTransform>();
}

bool ScrollView::ComputeExtents(Extents& e) const {
    const RectTransform* content = content_.get();
    if (!content || !content->transform().parent()) {
        return false;
    }
    const RectTransform::Placement view = RectTransform::PlacementOf(gameObject());
    const RectTransform::Placement parent =
        RectTransform::PlacementOf(content->transform().parent()->gameObject());
    const RectTransform::Placement own = RectTransform::PlaceChild(parent, content->gameObject());
    Vec2 bottom, top;
    // The viewport's corners go through screen pixels because the viewport and the content's
    // parent may have different scales or lie several levels apart.
    if (!view.on_canvas || !parent.ToLocal(view.ToScreen(view.rect.min), bottom) ||
        !parent.ToLocal(view.ToScreen(view.rect.max), top)) {
        return false;
    }
    const float scale_y = content->transform().localScale().y;
    e.view_min = std::min(bottom.y, top.y);
    e.view_max = std::max(bottom.y, top.y);
    // The local position is the pivot's place, and the rectangle's edges are scaled around it. A
    // negative scale swaps the edges, hence the min and max below.
    const float a = own.local_position.y + own.rect.min.y * scale_y;
    const float b = own.local_position.y + own.rect.max.y * scale_y;
    e.content_min = std::min(a, b);
    e.content_max = std::max(a, b);
    return true;
}

float ScrollView::PositionOf(const Extents& e) const {
    const float travel = (e.content_max - e.content_min) - (e.view_max - e.view_min);
    if (travel <= kMinTravel) {
        return 0.0f;
    }
    // Not clamped, so DragBy can detect an overshoot. With the view from -200 to 200 and content
    // from -800 to 200, travel is 600 and the position is 600 / 600 = 1.
    return (e.view_min - e.content_min) / travel;
}

float ScrollView::verticalPosition() const {
    Extents e{};
    if (!ComputeExtents(e)) {
        return 0.0f;
    }
    return math::Clamp01(PositionOf(e));
}

void ScrollView::SetVerticalPosition(float position) {
    Extents e{};
    if (!ComputeExtents(e) || std::isnan(position)) {
        return;
    }
    const float travel = (e.content_max - e.content_min) - (e.view_max - e.view_min);
    if (travel <= kMinTravel) {
        return;
    }
    const float wanted_min = e.view_min - math::Clamp01(position) * travel;
    // The anchored y shifts the content one for one in this plane, so the difference can be added
    // directly. At position 0.5 the example's bottom goes from -800 to -500, a rise of 300.
    content_->anchored_position.y += wanted_min - e.content_min;
}

void ScrollView::BeginPress(const Vec2& screen_point) {
    dragging_ = false;
    if (RectTransform* content = content_.get()) {
        press_content_y_ = content->anchored_position.y;
    }
    // Walks a copy, so a handler may add handlers; those first run at the next press.
    for (const PointerHandler& h : std::vector<PointerHandler>(press_handlers_)) {
        h(screen_point);
    }
}

void ScrollView::DragBy(const Vec2& screen_delta) {
    RectTransform* content = content_.get();
    if (!content || !content->transform().parent()) {
        return;
    }
    Extents e{};
    if (!ComputeExtents(e)) {
        return;
    }
    const float travel = (e.content_max - e.content_min) - (e.view_max - e.view_min);
    if (travel <= kMinTravel) {
        return; // everything is in view: the list stays put
    }
    // The finger's travel in the content's parent plane.
    const RectTransform::Placement parent =
        RectTransform::PlacementOf(content->transform().parent()->gameObject());
    Vec2 from, to;
    // Mapping both the screen's origin and the delta, then subtracting, cancels the translation
    // and leaves a pure displacement.
    if (!parent.ToLocal(Vec2(0.0f), from) || !parent.ToLocal(screen_delta, to)) {
        return;
    }
    // Set from the y at the press rather than added to the current one, so the delta must be the
    // whole movement since the press.
    content->anchored_position.y = press_content_y_ + (to - from).y;
    if (ComputeExtents(e)) {
        const float p = PositionOf(e);
        // Past an end, the setter's clamp brings the content back to exactly 0 or 1.
        if (p < 0.0f || p > 1.0f) {
            SetVerticalPosition(p);
        }
    }
}

void ScrollView::EndPress(const Vec2& screen_point) {
    dragging_ = false;
    for (const PointerHandler& h : std::vector<PointerHandler>(release_handlers_)) {
        h(screen_point);
    }
}

} // namespace engine
