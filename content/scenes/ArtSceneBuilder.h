#pragma once

#include "engine/math/MathUtil.h"

namespace engine {
class World;
}

namespace content {

// "Puzzle_Art": a gallery wall where the prize (a painting, or a jewel in its
// case for a level whose puzzle_param is "jewel") slides to and fro behind
// two sweeping laser beams. The robber's bag lies at his feet; a tap above
// the bottom quarter of the screen throws it where the finger points.
class ArtSceneBuilder {
public:
    static constexpr const char* kName = "Puzzle_Art";
    static constexpr const char* kTestLevel = "city_3";
    // The camera looks down on the bag from behind and above, placed so that
    // a tap on the prize sends the bag's climbing throw onto it.
    static constexpr engine::Vec3 kBagAt{0.0f, 0.5f, 0.0f};
    static constexpr engine::Vec3 kCameraAt{0.0f, 9.1f, 4.5f};
    static constexpr float kCameraPitch = 35.0f;
    static constexpr float kWallZ = -6.0f;
    static constexpr float kPrizeY = 3.5f;
    static constexpr float kPrizeSlide = 1.8f; // either way of the middle
    static constexpr float kLaserZ = -2.6f;

    static void Register(engine::World& world);
    static void Build(engine::World& world);
};

} // namespace content
