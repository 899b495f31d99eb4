/*
 * Redraws the whole row from the two counts each frame, so changing either field is enough to
 * update it.
 */
#include "game/ui/IconBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void IconBar::Update() {
    for (size_t n = 0; n < icons.size(); ++n) {
        engine::Image* icon = icons[n];
        if (!icon) {
            continue;
        }
        const auto i = static_cast<int32_t>(n);
        // With value 2, maximum 4 and six icons, icons 0 and 1 are full, 2 and 3 empty, 4 and 5
        // off.
        icon->gameObject().SetActive(i < max_value);
        icon->sprite = i < value ? sprite_full : sprite_empty;
        icon->SetEnabled(!icon->sprite.empty());
    }
}

} // namespace game
