#pragma once

#include <cstdint>

namespace game {

// The steps of one attempt at the cliff heist.
enum class CliffPuzzleState : int32_t {
    Intro = 0,    // the camera climbs to the cliff top
    Throw = 2,    // the accomplice walks to her spot and drops the bag
    Gameplay = 5, // the player steers the cart under the falling bag
    Ended = 10,   // caught: the success sequence runs
};

} // namespace game
