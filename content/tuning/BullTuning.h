#pragma once

namespace game {
class AssetParser;
template <typename T> class FieldTable;
} // namespace game

namespace content {

// A bull: whether it comes already charging, and its chase. One file per bull
// template, in "Bulls".
class BullTuning {
public:
    static constexpr const char* kFolder = "Bulls";

    bool active = false;
    float move_speed = 20.0f;
    float follow_distance = 15.0f;

    static const game::FieldTable<BullTuning>& Fields();
    static void Parse(game::AssetParser& in, BullTuning& out);
};

} // namespace content
