#pragma once

namespace engine {
class World;
}

// "Blank": a camera over a plain background and nothing else, so a frame is
// one clear and a swap. It is the driver's cheapest full-screen frame, the floor
// the benchmark holds the game's own frames against.
class BlankScene {
public:
    static constexpr const char* kName = "Blank";
    static void Register(engine::World& world);
};
