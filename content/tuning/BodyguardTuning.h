#pragma once

#include <cstdint>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
} // namespace game

namespace content {

// A group of bodyguards a bubble lets loose: how many and how fast. One file
// per group template, in "Bodyguards".
class BodyguardTuning {
public:
    static constexpr const char* kFolder = "Bodyguards";

    float move_speed = 10.0f;
    int32_t guards = 3;

    static const game::FieldTable<BodyguardTuning>& Fields();
    static void Parse(game::AssetParser& in, BodyguardTuning& out);
};

} // namespace content
