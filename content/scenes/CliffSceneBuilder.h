#pragma once

namespace engine {
class World;
}

namespace content {

// "Puzzle_Cliff": a canyon wall with the accomplice on its top edge and the
// cart on the sand below. The camera climbs to watch her walk and drop the
// bag of loot, comes back down, and the player holds the left or right half
// of the screen to roll the cart under it.
class CliffSceneBuilder {
public:
    static constexpr const char* kName = "Puzzle_Cliff";
    static constexpr const char* kTestLevel = "desert_2";
    static constexpr float kCliffTop = 17.0f;
    // The picture is a phone's width: the drop points and the cart keep
    // within it.
    static constexpr float kCartMax = 3.5f;
    static constexpr float kCartSpeed = 6.0f;
    static constexpr float kCartZ = 0.0f;

    static void Register(engine::World& world);
    static void Build(engine::World& world);
};

} // namespace content
