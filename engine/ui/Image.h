#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <string>
#include <utility>

namespace engine {

// A sprite, or a plain rectangle of its colour when it has none, stretched over
// the element's rectangle. A filled image shows only the fraction `fillAmount`
// of itself, growing from `fill_origin`: along x or y for the linear fills, or
// as a sweep around the centre for Radial360 (starting at the origin's edge,
// clockwise unless asked otherwise) - cooldown rings and progress bars.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    enum class FillOrigin { Left, Right, Bottom, Top };

    std::string sprite; // a sprite's name; empty draws the plain colour
    FillMethod fill_method = FillMethod::None;
    FillOrigin fill_origin = FillOrigin::Left;
    bool fill_clockwise = true;

    Image() : Graphic(true) {}
    explicit Image(std::string sprite_name, Vec4 c = Vec4(1.0f))
        : Graphic(true), sprite(std::move(sprite_name)) {
        colour = c;
    }

    float fillAmount() const { return fill_amount_; }
    // Kept within 0 .. 1: callers pass ratios that run past either end.
    void SetFillAmount(float amount);

    // The part of `full` a linear fill shows; `full` itself for no fill, and for
    // the radial fill, whose shape the renderer sweeps.
    Rect FilledRect(const Rect& full) const;

private:
    float fill_amount_ = 1.0f;
};

} // namespace engine
