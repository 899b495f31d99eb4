#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

namespace game {

// A second placement of an interface element for a wide screen. A canvas that
// follows the screen's height in a landscape window has far more room across
// than the portrait layout uses, so a panel built as a phone's column would
// stand as a strip in the middle; with this, the panel and its parts move to a
// layout of their own once the canvas is at least `min_width` units wide, and
// back when the window turns upright again.
class LandscapeLayout : public engine::Behaviour {
public:
    struct Placement {
        engine::Vec2 anchor_min{0.5f};
        engine::Vec2 anchor_max{0.5f};
        engine::Vec2 pivot{0.5f};
        engine::Vec2 anchored_position{0.0f};
        engine::Vec2 size_delta{100.0f};
    };

    // Wide enough for a 2400-unit layout: a 4:3 window and anything wider.
    static constexpr float kMinWidth = 2400.0f;

    Placement landscape;
    float min_width = kMinWidth;

    // A fixed-size landscape placement, as RectTransform::SetFixed takes it.
    void SetFixed(engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position);
    // Only the size changes (a list's content, whose place its scroll view owns).
    void SetSizeOnly(engine::Vec2 size);

    // Whether the landscape placement is the one in use.
    bool wide() const { return wide_; }

    void Start() override;
    void Update() override;

private:
    void Apply();

    Placement portrait_;
    bool size_only_ = false;
    bool wide_ = false;
};

} // namespace game
