#pragma once

#include <array>

namespace engine {
class World;
}

namespace content {

// What the hero's abilities put into the run: the thrown dynamite, fire bottle
// and donut, the big bomb, the ramp, the rolling barrel and the sanitizer
// splash, each with its volume and its effects; the loot that flies from a
// burst box to the hero; and the two aiming markers the run scene places.
class AbilityTemplates {
public:
    static constexpr const char* kTnt = "thrown_tnt";
    static constexpr const char* kMolotov = "thrown_molotov";
    static constexpr const char* kDonut = "thrown_donut";
    static constexpr const char* kBigBomb = "big_bomb";
    static constexpr const char* kRamp = "car_ramp";
    static constexpr const char* kBarrel = "rolling_barrel";
    static constexpr const char* kSplash = "sanitizer_splash";
    static constexpr const char* kFireBurst = "fire_burst";
    static constexpr const char* kBigBlast = "explosion_big";
    static constexpr const char* kSplashDrops = "splash_drops";
    static constexpr const char* kLootCash = "loot_cash_flying";
    static constexpr const char* kLootZorbel = "loot_zorbel_flying";
    static constexpr const char* kCollectSparkle = "collect_sparkle";
    static constexpr const char* kBubblePop = "bubble_pop";
    static constexpr const char* kAimCross = "aim_cross";
    static constexpr const char* kTargetCross = "target_cross";

    // The target marker's colours as they show, 0-255 display values: a gold
    // arrow edged in near-black, so that one of the two stands out from every
    // street's road, verges, ground and sky.
    static constexpr std::array<int, 3> kTargetFill{255, 196, 28};
    static constexpr std::array<int, 3> kTargetEdge{28, 22, 26};

    // How long the ability effects' flashes stay on screen, in scaled seconds.
    static constexpr float kFlashSeconds = 0.6f;

    static void Register(engine::World& world);
};

} // namespace content
