#pragma once

namespace engine {
class World;
}

namespace content {

// "Start", the first scene: the design data, the reminder service and the
// start behaviour that sends the player on. It shows nothing of its own; it is
// gone after one frame.
class StartSceneBuilder {
public:
    static void Register(engine::World& world);
    static void Build(engine::World& world);
};

} // namespace content
