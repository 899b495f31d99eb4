#pragma once

#include <cstdint>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
} // namespace game

namespace content {

// A group of bodyguards a bubble lets loose: how many, how fast, and where
// each keeps from the hero while he escorts him. One file per group template,
// in "Bodyguards".
class BodyguardTuning {
public:
    static constexpr const char* kFolder = "Bodyguards";

    float move_speed = 10.0f;
    int32_t guards = 3;
    float escort_side = 1.7f;
    float escort_back = 3.0f;

    static const game::FieldTable<BodyguardTuning>& Fields();
    static void Parse(game::AssetParser& in, BodyguardTuning& out);
};

} // namespace content
