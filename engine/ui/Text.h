#pragma once

#include "engine/ui/Graphic.h"

#include <string>
#include <utility>

namespace engine {

// A label drawn inside the element's rectangle. Texts do not take the pointer
// unless asked: labels lie over the play area and must not swallow aiming.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    int font_size = 40; // canvas units
    Alignment alignment = Alignment::MiddleCenter;
    std::string font; // a font's name; empty for the game's default

    Text() : Graphic(false) {}
    explicit Text(std::string content, int size = 40) : Graphic(false), text(std::move(content)) {
        font_size = size;
    }
};

} // namespace engine
