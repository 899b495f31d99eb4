#pragma once

namespace engine {
class World;
}

namespace content {

// The jet a bubble calls in and the bomb it drops. The jet carries its own
// camera, riding above and behind it and looking down the course ahead, a gun
// turret under its nose and a bomb bay; the bomb is a finned shell that bursts
// in a big blast on the ground.
class JetTemplates {
public:
    static constexpr const char* kJet = "bonus_jet";
    static constexpr const char* kBomb = "jet_bomb";

    static void Register(engine::World& world);
};

} // namespace content
