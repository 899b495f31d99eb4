#pragma once

namespace engine {
class World;
}

namespace content {

// What a run spawns on its own schedule: officers on foot, police cars and
// trucks, the two kinds of loot box, the bubbles the levels list, and the
// flashes of the victory sequence. These are the figures and their tags; the
// officers', cars', boxes' and bubbles' own behaviours join them as they are
// built.
class RunSpawnTemplates {
public:
    static constexpr const char* kRunner = "police_runner";
    static constexpr const char* kRunnerHeavy = "police_runner_heavy";
    static constexpr const char* kCar = "police_car";
    static constexpr const char* kTruck = "police_truck";
    static constexpr const char* kLootCash = "lootbox_cash";
    static constexpr const char* kLootZorbel = "lootbox_zorbel";
    static constexpr const char* kExplosion = "explosion";
    static constexpr const char* kExplosionSilent = "explosion_silent";
    static constexpr const char* kBubbleCash = "bubble_cash";
    static constexpr const char* kBubbleBomb = "bubble_bomb";
    static constexpr const char* kBubbleBodyguards = "bubble_bodyguards";
    static constexpr const char* kBubbleHelicopter = "bubble_helicopter";
    static constexpr const char* kBubbleJet = "bubble_jet";
    static constexpr const char* kBubbleBull = "bubble_bull";

    // Cash paid by the cash bubble.
    static constexpr int kBubbleCashValue = 100;

    // How long a blast's flash stays on screen, in scaled seconds.
    static constexpr float kFlashSeconds = 0.6f;

    static void Register(engine::World& world);
};

} // namespace content
