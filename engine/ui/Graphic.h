#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace engine {

// Something an interface draws in its rectangle: an image or a text. A graphic
// that is a pointer target makes its rectangle take presses (and so hide them
// from whatever lies behind); its colour's alpha plays no part in that, so a
// fully transparent image is the way to catch presses over an empty area.
class Graphic : public Component {
public:
    Vec4 colour{1.0f}; // linear RGBA, multiplied by the alpha groups above
    bool raycast_target;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e) { enabled_ = e; }

protected:
    explicit Graphic(bool takes_pointer) : raycast_target(takes_pointer) {}

private:
    bool enabled_ = true;
};

} // namespace engine
