#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

// The heists' small templates: the shower of loot over a solved puzzle, the
// puff of a bag that strikes or burns, the dust of a bag lost at the foot of
// the cliff, and the cliff accomplice's bag itself.
class HeistTemplates {
public:
    static constexpr const char* kLootShower = "LootShower";
    static constexpr const char* kBagPoof = "BagPoof";
    static constexpr const char* kDustPuff = "DustPuff";
    static constexpr const char* kCliffBag = "CliffBag";

    static void Register(engine::World& world);
    static engine::GameObject* BuildLootShower(engine::World& world);
    static engine::GameObject* BuildPuff(engine::World& world, const char* name, float size, int r,
                                         int g, int b);
    static engine::GameObject* BuildCliffBag(engine::World& world);
};

} // namespace content
