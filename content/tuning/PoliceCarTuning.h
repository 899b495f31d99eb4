#pragma once

#include <string>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
class ModelData;
} // namespace game

namespace content {

// One kind of police car: its speed, its size and whom it lets out. One file per car template,
// in "PoliceCars"; each file is a template of its name.
class PoliceCarTuning {
public:
    static constexpr const char* kFolder = "PoliceCars";

    float move_speed = 10.0f; // along the course, units a second
    float width = 1.8f;
    float height = 0.7f; // of the body, below the cabin
    float length = 4.0f;
    std::string drops; // an officer on foot let out beside the hero; none when empty
    const game::ModelData* model = nullptr; // the body's look; plain boxes of its size when none

    static const game::FieldTable<PoliceCarTuning>& Fields();
    static void Parse(game::AssetParser& in, PoliceCarTuning& out);
};

} // namespace content
