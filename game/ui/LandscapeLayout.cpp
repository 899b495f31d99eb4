/*
 * Swaps an element's rect between two stored placements as its root canvas crosses min_width.
 * Start and Update both go through Apply, which touches the rect only when the side changes. The
 * setters fill in the stored landscape placement alone, so they belong before the first switch to
 * it.
 */
#include "game/ui/LandscapeLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

LandscapeLayout::Placement Read(const engine::RectTransform& r) {
    return {r.anchor_min, r.anchor_max, r.pivot, r.anchored_position, r.size_delta};
}

void Write(engine::RectTransform& r, const LandscapeLayout::Placement& p, bool size_only) {
    // With size_only, anchors, pivot and position keep their current values in both directions.
    r.size_delta = p.size_delta;
    if (size_only) {
        return;
    }
    r.anchor_min = p.anchor_min;
    r.anchor_max = p.anchor_max;
    r.pivot = p.pivot;
    r.anchored_position = p.anchored_position;
}

} // namespace

void LandscapeLayout::SetFixed(engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position) {
    landscape = {anchor, anchor, engine::Vec2(0.5f), position, size};
    size_only_ = false;
}

void LandscapeLayout::SetSizeOnly(engine::Vec2 size) {
    landscape.size_delta = size;
    size_only_ = true;
}

void LandscapeLayout::Start() {
    Apply();
}

void LandscapeLayout::Update() {
    Apply();
}

void LandscapeLayout::Apply() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::Canvas::RootOf(gameObject());
    if (!rect || !canvas) {
        return;
    }
    const bool wide = canvas->size().x >= min_width;
    // Since wide_ starts false, portrait_ is read from the rect before it is ever written back. At
    // min_width 2400, a canvas of 2400 is wide and one of 2399 is not.
    if (wide == wide_) {
        return;
    }
    // The placement left behind is kept as it stands, so that whatever moved
    // it since (a scroll) comes back with it.
    if (wide) {
        portrait_ = Read(*rect);
        Write(*rect, landscape, size_only_);
    } else {
        landscape = Read(*rect);
        Write(*rect, portrait_, size_only_);
    }
    wide_ = wide;
}

} // namespace game
