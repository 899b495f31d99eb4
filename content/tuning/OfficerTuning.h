#pragma once

#include "game/opponents/Police.h"

#include <cstdint>
#include <vector>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
} // namespace game

namespace content {

// One kind of officer on foot: how he chases and how he looks. One file per
// officer template, in "Officers"; each file is a template of its name.
class OfficerTuning {
public:
    static constexpr const char* kFolder = "Officers";

    float move_speed = game::Police::kMoveSpeed; // gain of the chase: the step grows with the gap
    float move_speed_lure = game::Police::kMoveSpeedLure; // gain toward a donut
    float follow_distance = game::Police::kFollowDistance;
    float anim_speed = game::Police::kAnimSpeed;
    float girth = 1.0f;                        // broader officers read as the heavy kind
    std::vector<int32_t> uniform{30, 45, 110}; // red, green, blue, 0 to 255
    std::vector<int32_t> vest{25, 35, 80};
    std::vector<int32_t> cries{0, 2}; // which of the four officer cries he may give
    bool river = false;               // keeps to the river's banks

    static const game::FieldTable<OfficerTuning>& Fields();
    static void Parse(game::AssetParser& in, OfficerTuning& out);
};

} // namespace content
