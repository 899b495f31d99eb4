#pragma once

namespace engine {
class World;
}

// "Showcase": the front end's own busy scene, with no game rules in it. A chase
// down a street (the robber, officers, police cars, a helicopter, buildings and
// trees: about two hundred objects) under a full interface. It shows what the
// renderer can do and gives the benchmark and the front end's tests a fixed
// load that does not depend on the game's content.
class ShowcaseScene {
public:
    static constexpr const char* kName = "Showcase";
    static void Register(engine::World& world);
    static void Build(engine::World& world);
};
