#pragma once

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

    float move_speed = 6.0f;    // forward run, units a second
    float move_radius = 4.0f;   // half-width of the corridor he keeps to
    float side_speed = 3.0f;    // sideways speed factor
    float rotate_speed = 10.0f; // turning rate factor
    int32_t life = 3;           // tackles that bring him down
    float anim_speed = 1.0f;    // playback speed of his animations

    static const game::FieldTable<HeroTuning>& Fields();
    static void Parse(game::AssetParser& in, HeroTuning& out);
};

} // namespace content
