#pragma once

namespace engine {
class World;
}

namespace content {

// "Map", where the player goes once the introduction is over. Until the map of
// locations is built it is a plain scene with its name on screen: the scene
// graph's edges into and out of it work, and nothing in it pretends to be a map.
class MapSceneBuilder {
public:
    static constexpr const char* kName = "Map";

    static void Register(engine::World& world);
    static void Build(engine::World& world);
};

} // namespace content
