#pragma once

namespace game {
class AssetParser;
template <typename T> class FieldTable;
} // namespace game

namespace content {

// One kind of police car: its speed and its size. One file per car template,
// in "PoliceCars"; each file is a template of its name.
class PoliceCarTuning {
public:
    static constexpr const char* kFolder = "PoliceCars";

    float move_speed = 10.0f; // along the course, units a second
    float width = 1.8f;
    float height = 0.7f; // of the body, below the cabin
    float length = 4.0f;

    static const game::FieldTable<PoliceCarTuning>& Fields();
    static void Parse(game::AssetParser& in, PoliceCarTuning& out);
};

} // namespace content
