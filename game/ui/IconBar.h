#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace game {

// A row of icons showing a count out of a maximum: the first `value` icons are
// full, the rest up to `max_value` empty, and icons past the maximum are off.
// An empty icon with no empty sprite disappears instead of drawing a blank box.
class IconBar : public engine::Behaviour {
public:
    int32_t value = 0;
    int32_t max_value = 4;
    std::vector<engine::Image*> icons; // authored, in display order
    std::string sprite_full;
    std::string sprite_empty; // may be empty: no sprite

    void Update() override;
};

} // namespace game
