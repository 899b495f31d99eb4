#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

// The interface of a run scene: the HUD with its ability slots, the in-run menu
// and its opening control, the ability choice panels and the end-of-run panel,
// on one portrait canvas. The run scene builds it once, with the news line
// for its place.
class RunHudTemplate {
public:
    static engine::GameObject* Build(engine::World& world, const char* story);
    static constexpr int kAbilitySlots = 3;
    static constexpr int kLifeIcons =
        7; // a hero's three lives, seven with Slippery at its top level
    static constexpr int kSelectSlots = 6; // one page of the pick panel
};

} // namespace content
