#pragma once

#include <cstdint>

namespace game {

// Where a run is. The values are the ones authored tools and logs show.
enum class GameState : int32_t {
    Normal = 0,
    JetView = 10, // the player flies the jet; the hero runs on unsteered
    Ended = 50,   // won or lost; nothing changes it any more
};

} // namespace game
