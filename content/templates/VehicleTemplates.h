#pragma once

namespace engine {
class World;
} // namespace engine

namespace content {

// The two rides a run may start on: a scooter and a fancy open car. Each
// carries the robber with a hero of its own and its own tuning (faster, a
// different corridor, more tackles to bring it down, the camera further back),
// so granting one swaps the hero on foot for it. Their bodies and tuning are
// design data.
class VehicleTemplates {
public:
    static constexpr const char* kScooter = "hero_scooter";
    static constexpr const char* kFancyCar = "hero_car";

    // One template for each file of the vehicles' tuning: these two, and any
    // variant a designer adds.
    static void Register(engine::World& world);
};

} // namespace content
