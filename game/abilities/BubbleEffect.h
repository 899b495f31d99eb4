#pragma once

#include <cstdint>

namespace game {

// What a bubble gives when popped. Only Money, Jet and Helico change how the
// pop itself behaves; the others name what the bubble's template releases.
enum class BubbleEffect : int32_t {
    None = 0,
    Money = 5, // pays the bubble's value in cash
    Bomb = 10,
    Guards = 20,
    Toro = 30,
    Jet = 50,   // released high up behind the hero, never a second one
    Helico = 55 // released like the jet
};

} // namespace game
