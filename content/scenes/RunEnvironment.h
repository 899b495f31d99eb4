#pragma once

#include "game/data/StreetProp.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
} // namespace game

namespace content {

// One street a run can happen on: the run scene's name and the look of its
// course, one file each in "Streets". Every street shares the course's shape
// (a two-lane road down the middle, verges where the officers come from at
// x = +-10, dressing beyond them), so the run plays the same everywhere and
// only what the player sees changes. Colours are 0-255 display values.
struct RunEnvironment {
    static constexpr const char* kFolder = "Streets";
    using Rgb = std::array<int32_t, 3>;

    // What lines the course beyond the verges; each is a way of building, so
    // a new one needs code, while any street may use any of them. A street
    // with none is dressed by its props alone.
    enum class Dressing {
        None,
        Buildings,  // city blocks of varied height
        Mesas,      // red rock buttes on sand
        Containers, // stacked shipping boxes and cranes, water on the right
        Pines,      // pine woods, mountains behind
        Mountains,  // the mountains alone, for woods of props
    };
    static constexpr std::size_t kPaletteSize = 5;

    std::string scene;      // the run scene's name, as levels name it
    std::string test_level; // the level played when the scene is opened directly
    std::string story;      // the news banner's line as the run opens
    Rgb sky{150, 200, 235};
    Rgb ground{120, 120, 115}; // everything beyond the road
    Rgb verge{120, 120, 115};  // the strips the officers run up
    Rgb road{55, 55, 60};
    Rgb kerb{200, 200, 190};
    Rgb edge_line{235, 235, 235};
    Rgb centre_dash{245, 200, 40};
    std::string dressing_name = "buildings";
    Dressing dressing = Dressing::Buildings;
    std::vector<Rgb> palette;            // the dressing's colours, picked per slot
    std::vector<game::StreetProp> props; // rows of models along the road
    bool snow = false;                   // white caps on the dressing
    float fog_start = 0.0f;              // 0 at the end too: no fog
    float fog_end = 0.0f;

    // Every street of the content in use, in file-name order.
    static const std::vector<const RunEnvironment*>& All();
    static const RunEnvironment* Find(std::string_view scene);

    static const game::FieldTable<RunEnvironment>& Fields();
    static void Parse(game::AssetParser& in, RunEnvironment& out);
};

} // namespace content
