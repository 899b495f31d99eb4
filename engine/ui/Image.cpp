/*
 * Keeps the fill fraction in range and cuts a rectangle down to the part a linear fill shows, by
 * moving the one edge opposite the origin.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    // A NaN from a 0/0 ratio reads as empty rather than poisoning the renderer.
    fill_amount_ = std::isnan(amount) ? 0.0f : math::Clamp01(amount);
}

Rect Image::FilledRect(const Rect& full) const {
    Rect r = full;
    const Vec2 shown = full.size() * fill_amount_;
    if (fill_method == FillMethod::Horizontal) {
        if (fill_origin == FillOrigin::Right) {
            r.min.x = full.max.x - shown.x;
        } else {
            r.max.x = full.min.x + shown.x;
        }
    } else if (fill_method == FillMethod::Vertical) {
        // Any origin but Top fills from the bottom, so the default Left works here too.
        if (fill_origin == FillOrigin::Top) {
            r.min.y = full.max.y - shown.y;
        } else {
            r.max.y = full.min.y + shown.y;
        }
    }
    return r;
}

} // namespace engine
