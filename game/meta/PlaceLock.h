#pragma once

#include "engine/math/MathUtil.h"

#include <cstdint>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// The opening rule the shop and the special places of the map share: open from
// a player level, and "just opened" whenever the player level is exactly that.
struct PlaceLock {
    bool unlocked = false;
    bool just_unlocked = false;

    static PlaceLock Evaluate(int32_t level_required);
    // The title shows when open, the lock markers when locked, and a place
    // just opened moves the map's arrow over `position`.
    void Apply(engine::Text* title, engine::GameObject* locked_img, engine::GameObject* locked_look,
               const engine::Vec3& position) const;
};

} // namespace game
