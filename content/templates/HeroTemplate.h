#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

// The robber: a striped shirt, a black eye mask and beanie, and a sack of loot
// on his back, so he reads at a glance from any run camera. He carries two
// heads (a grin, and a gasp for when officers are close) and his hero tuning.
// Also registers the burst of cash he sheds when tackled.
class HeroTemplate {
public:
    static constexpr const char* kName = "Hero";
    static constexpr const char* kMoneyBurst = "MoneyBurst";
    // The same robber for the heists: no run in him, only a fidget while he
    // waits and a cheer (trigger "Success") when the loot is his.
    static constexpr const char* kHeistName = "HeistHero";

    static void Register(engine::World& world);
    static engine::GameObject* Build(engine::World& world);
    static engine::GameObject* BuildMoneyBurst(engine::World& world);
    static engine::GameObject* BuildHeist(engine::World& world);
};

} // namespace content
