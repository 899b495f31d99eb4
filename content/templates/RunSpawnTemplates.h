#pragma once

namespace engine {
class World;
}

namespace content {

// What a run spawns on its own schedule besides the police (whose templates
// are the opponents' own): the two kinds of loot box and the bubbles the levels
// list. A box bursts into loot that flies to the hero; a bubble pops on a tap
// and pays or lets go of what it carries (the actors some bubbles release come
// with those actors' own templates).
class RunSpawnTemplates {
public:
    static constexpr const char* kLootCash = "lootbox_cash";
    static constexpr const char* kLootZorbel = "lootbox_zorbel";
    static constexpr const char* kBubbleCash = "bubble_cash";
    static constexpr const char* kBubbleBomb = "bubble_bomb";
    static constexpr const char* kBubbleBodyguards = "bubble_bodyguards";
    static constexpr const char* kBubbleHelicopter = "bubble_helicopter";
    static constexpr const char* kBubbleJet = "bubble_jet";
    static constexpr const char* kBubbleBull = "bubble_bull";

    static void Register(engine::World& world);
};

} // namespace content
