#pragma once

namespace engine {
class PhysicsWorld;
}

namespace game {

// The collision layers of the game's objects, and which of them meet. Officers
// on foot are a crowd that never reacts to itself, so their volumes skip one
// another; a fallen officer is a solid body again, and knocks into the other
// fallen ones as before, but still means nothing to those on their feet.
// Everything else stays on the default layer and meets all.
struct PhysicsLayers {
    static constexpr int kDefault = 0;
    static constexpr int kOfficer = 1;       // an officer on his feet: a trigger volume
    static constexpr int kFallenOfficer = 2; // knocked down or blown up: a solid body

    static void Configure(engine::PhysicsWorld& physics);
};

} // namespace game
