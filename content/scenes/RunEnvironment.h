#pragma once

#include <array>
#include <span>
#include <string_view>

namespace content {

// One place a run can happen: the run scene's name and the look of its course.
// Every environment shares the course's shape (a two-lane road down the middle,
// verges where the officers come from at x = +-10, dressing beyond them), so the
// run plays the same everywhere and only what the player sees changes.
// Colours are 0-255 display values.
struct RunEnvironment {
    using Rgb = std::array<int, 3>;

    // What lines the course beyond the verges.
    enum class Dressing {
        Buildings,  // city blocks of varied height
        Mesas,      // red rock buttes, boulders and cacti on sand
        Containers, // stacked shipping boxes and cranes, water on the right
        Pines,      // pine woods with boulders, mountains behind
    };

    const char* scene;      // the run scene's name, as levels name it
    const char* test_level; // the level played when the scene is opened directly
    const char* story;      // the news banner's line as the run opens
    Rgb sky;
    Rgb ground; // everything beyond the road
    Rgb verge;  // the strips the officers run up
    Rgb road;
    Rgb kerb;
    Rgb edge_line;
    Rgb centre_dash;
    Dressing dressing;
    std::array<Rgb, 5> palette; // the dressing's colours, picked per slot
    bool snow = false;          // white caps on the dressing
    float fog_start = 0.0f;     // 0: no fog
    float fog_end = 0.0f;

    static std::span<const RunEnvironment> All();
    static const RunEnvironment* Find(std::string_view scene);
};

} // namespace content
