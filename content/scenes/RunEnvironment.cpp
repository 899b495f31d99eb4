/*
 * Holds the fixed table of places a run can happen and looks them up by scene name. The run scene
 * builder walks the whole table through All to register one scene per entry, and uses Find to
 * fetch the city for its trial streets. The table is constant and lives as long as the program, so
 * the references and pointers handed out stay valid and may be kept.
 */
#include "content/scenes/RunEnvironment.h"

namespace content {

namespace {

using D = RunEnvironment::Dressing;

// Fields must be named in the order the struct declares them, and those left out take its
// defaults. The city sets no fog, so its fog_end stays 0 and the run scene builder adds no fog
// settings; the desert's fog runs from 60 to 260. A palette given fewer than five colours would be
// filled up with black.
const RunEnvironment kEnvironments[] = {
    {
        .scene = "Run_City",
        .test_level = "intro_1",
        .story = "Robber on the run downtown!",
        .sky = {150, 200, 235},
        .ground = {120, 120, 115},
        .verge = {120, 120, 115},
        .road = {55, 55, 60},
        .kerb = {200, 200, 190},
        .edge_line = {235, 235, 235},
        .centre_dash = {245, 200, 40},
        .dressing = D::Buildings,
        .palette =
            {{{170, 90, 70}, {200, 180, 140}, {110, 130, 150}, {150, 150, 150}, {190, 120, 80}}},
    },
    {
        // A sun-bleached highway through red rock: warm haze, pale sand.
        .scene = "Run_Desert",
        .test_level = "desert_1",
        .story = "Robber speeding across the canyon!",
        .sky = {245, 205, 150},
        .ground = {222, 184, 128},
        .verge = {200, 160, 108},
        .road = {92, 80, 72},
        .kerb = {170, 140, 100},
        .edge_line = {230, 220, 200},
        .centre_dash = {235, 235, 225},
        .dressing = D::Mesas,
        .palette = {{{176, 84, 50}, {196, 110, 64}, {150, 70, 48}, {74, 130, 66}, {160, 140, 110}}},
        .fog_start = 60.0f,
        .fog_end = 260.0f,
    },
    {
        // The harbour quay: concrete, container stacks, cranes and the sea.
        .scene = "Run_Docks",
        .test_level = "docks_1",
        .story = "Robber loose on the docks!",
        .sky = {168, 188, 206},
        .ground = {132, 134, 132},
        .verge = {150, 150, 146},
        .road = {64, 66, 72},
        .kerb = {230, 190, 40},
        .edge_line = {240, 240, 240},
        .centre_dash = {240, 240, 240},
        .dressing = D::Containers,
        .palette = {{{190, 60, 45}, {40, 90, 160}, {60, 140, 90}, {225, 140, 40}, {40, 70, 110}}},
        .fog_start = 50.0f,
        .fog_end = 220.0f,
    },
    {
        // A mountain road through pine woods in summer.
        .scene = "Run_Forest",
        .test_level = "forest_1",
        .story = "Robber fleeing through the woods!",
        .sky = {140, 196, 228},
        .ground = {84, 132, 62},
        .verge = {126, 104, 74},
        .road = {70, 70, 66},
        .kerb = {160, 150, 130},
        .edge_line = {230, 230, 220},
        .centre_dash = {240, 210, 60},
        .dressing = D::Pines,
        .palette = {{{34, 92, 50}, {46, 110, 58}, {28, 78, 44}, {120, 118, 112}, {96, 108, 128}}},
        .fog_start = 80.0f,
        .fog_end = 380.0f,
    },
    {
        // The same woods under snow: white ground, capped pines, a pale sky.
        .scene = "Run_Snow",
        .test_level = "snow_1",
        .story = "Robber racing down the pass!",
        .sky = {196, 212, 228},
        .ground = {236, 240, 246},
        .verge = {210, 218, 228},
        .road = {86, 92, 104},
        .kerb = {250, 250, 252},
        .edge_line = {250, 250, 250},
        .centre_dash = {230, 80, 60},
        .dressing = D::Pines,
        .palette = {{{30, 70, 56}, {38, 84, 64}, {26, 60, 50}, {130, 136, 146}, {150, 160, 180}}},
        .snow = true,
        .fog_start = 60.0f,
        .fog_end = 320.0f,
    },
};

} // namespace

// The span covers the table itself, not a copy, and the scene registration keeps references to its
// entries for later.
std::span<const RunEnvironment> RunEnvironment::All() {
    return kEnvironments;
}

// Walks the table in order, so if two entries shared a name the first would win. The trial scenes
// use the result for "Run_City" without a test, so that entry has to keep its name.
const RunEnvironment* RunEnvironment::Find(std::string_view scene) {
    for (const RunEnvironment& e : kEnvironments) {
        // Compares the characters, not the pointers, and must match in full, upper and lower case
        // included.
        if (scene == e.scene) {
            return &e;
        }
    }
    // A name that is not in the table gives null, which a caller with a name from elsewhere has to
    // handle.
    return nullptr;
}

} // namespace content
