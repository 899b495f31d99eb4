#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <functional>
#include <vector>

namespace engine {

class RectTransform;

// A vertical list seen through the scroll view's own rectangle (the viewport).
// The content rectangle, a descendant that holds the list's items, slides up
// and down under it; what lies outside the viewport neither draws nor takes the
// pointer. The vertical position reads 1 with the content's top at the
// viewport's top and 0 with its bottom at the viewport's bottom; content no
// taller than the viewport has nothing below to show and reads 0.
//
// A press on the viewport or anything inside it runs the press handlers; once
// the pointer has moved `UISystem::drag_threshold` pixels the press becomes a
// drag that moves the content with the finger, clamped to the ends, and any
// button it began on will not click. The release handlers run when that press
// ends, wherever the pointer is then. Both get the pointer's screen position.
class ScrollView : public Component {
public:
    using PointerHandler = std::function<void(const Vec2& screen_point)>;

    ScrollView() = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e) { enabled_ = e; }

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content);

    float verticalPosition() const;
    // Moves the content so that it reads `position` (kept within 0 .. 1); does
    // nothing when there is nothing to scroll.
    void SetVerticalPosition(float position);

    void AddPressHandler(PointerHandler fn) { press_handlers_.push_back(std::move(fn)); }
    void AddReleaseHandler(PointerHandler fn) { release_handlers_.push_back(std::move(fn)); }

    // Whether a press is dragging the content now.
    bool dragging() const { return dragging_; }

private:
    friend class UISystem;

    // The viewport and the content's extent along y, both in the plane of the
    // content's parent, where the content's anchored position lives.
    struct Extents {
        float view_min, view_max, content_min, content_max;
    };
    bool ComputeExtents(Extents& e) const;
    float PositionOf(const Extents& e) const;

    void BeginPress(const Vec2& screen_point);
    void DragBy(const Vec2& screen_delta);
    void EndPress(const Vec2& screen_point);

    Weak<RectTransform> content_;
    std::vector<PointerHandler> press_handlers_;
    std::vector<PointerHandler> release_handlers_;
    bool enabled_ = true;
    bool dragging_ = false;
    float press_content_y_ = 0.0f; // the content's anchored y when the press began
};

} // namespace engine
