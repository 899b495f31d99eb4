#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

// The run's bursts and trails, built on the engine's particles: blasts, dust,
// the sparks of a tackle, a loot box's shower of notes and coins, splashes.
// Each one-shot effect removes itself once its last particle has died.
class EffectTemplates {
public:
    static constexpr const char* kTackle = "tackle_sparks";
    static constexpr const char* kLootBurst = "loot_burst";
    static constexpr const char* kWaterSplash = "water_splash";

    static void Register(engine::World& world);

    // Trails that ride on a figure for as long as it lives.
    static void AddFootDust(engine::World& world, engine::GameObject& hero);
    static void AddTyreSmoke(engine::World& world, engine::GameObject& car, float width,
                             float length);
};

} // namespace content
