#pragma once

namespace engine {
class World;
}

namespace content {

// What a run spawns on its own schedule besides the police (whose templates
// are the opponents' own): the two kinds of loot box and the bubbles the levels
// list. A box bursts into loot that flies to the hero; a bubble pops on a tap
// and pays or lets go of what it carries. What each bubble does, its colour
// and what it lets go are its tuning file's, in Bubbles/; a further file
// there is a further bubble.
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
