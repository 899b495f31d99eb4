#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <vector>

namespace engine {
class ShapeRenderer;
}

namespace game {

// A light bar's two halves taking turns to blaze: every part under the object
// whose name starts with "FlashRed" or "FlashBlue" swings between its own
// colour and a dim one, the red while the blue is dark and back, so a police
// car reads as one from far down the road. It runs on scaled time, so a
// paused run freezes it mid-flash.
class FlashingLights : public engine::Behaviour {
public:
    float flashes_per_second = 3.0f; // full red-blue cycles
    float dim = 0.18f;               // share of its colour a dark half keeps

    void Start() override;
    void Update() override;

    // Which half is blazing `seconds` into the flashing: 0 red, 1 blue.
    int LitHalf(double seconds) const;

private:
    struct Lamp {
        engine::ShapeRenderer* renderer;
        engine::Vec4 colour; // as authored: the blazing one
        int half;
    };
    std::vector<Lamp> lamps_;
    double clock_ = 0.0;
};

} // namespace game
