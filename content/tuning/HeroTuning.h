#pragma once

#include "game/core/PlayerCharacter.h"

#include <cstdint>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
} // namespace game

namespace content {

// The hero's running and staying power, in "Hero/Hero.json".
class HeroTuning {
public:
    static constexpr const char* kFolder = "Hero";

    using Hero = game::PlayerCharacter;
    float move_speed = Hero::kMoveSpeed;     // forward run, units a second
    float move_radius = Hero::kMoveRadius;   // half-width of the corridor he keeps to
    float side_speed = Hero::kSideSpeed;     // sideways speed factor
    float rotate_speed = Hero::kRotateSpeed; // turning rate factor
    int32_t life = Hero::kLife;              // tackles that bring him down
    float anim_speed = Hero::kAnimSpeed;     // playback speed of his animations

    static const game::FieldTable<HeroTuning>& Fields();
    static void Parse(game::AssetParser& in, HeroTuning& out);
};

} // namespace content
