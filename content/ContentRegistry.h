#pragma once

namespace engine {
class World;
}

namespace content {

// Registers every scene and template the game's content provides with the
// world; the front end calls this once at start-up, before the first scene
// loads. Each piece of content adds its own registration call here.
void RegisterAll(engine::World& world);

} // namespace content
