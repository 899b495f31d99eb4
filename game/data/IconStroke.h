#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AssetParser;

// One stroke of a picture drawn from design data (a shop item's icon), on a
// square from (0, 0) at the bottom left to (1, 1) at the top right:
//
//   {"shape": "box", "points": [0.1, 0.3, 0.9, 0.8], "size": 0.03, "colour": [40, 40, 50]}
//
// box: two corners, `size` rounds them; disc: its centre, `size` its radius;
// ring: its centre, `size` its outer radius and `inner` its inner one; line:
// its two ends, `size` its width; triangle: its three corners. Strokes paint
// in their order, each over those before.
struct IconStroke {
    enum class Shape { Box, Disc, Ring, Line, Triangle };

    Shape shape = Shape::Box;
    std::vector<float> points; // x, y pairs
    float size = 0.0f;
    float inner = 0.0f;
    std::array<int32_t, 3> colour{255, 255, 255};
    float alpha = 1.0f;

    // Reads the list `field`; each stroke's problems are reported as
    // "field[i].key", and a stroke that cannot be drawn is left out.
    static std::vector<IconStroke> ReadList(AssetParser& in, const char* field);

    static std::string_view ShapeName(Shape shape);
    // How many points the shape takes.
    static std::size_t PointCount(Shape shape);
};

} // namespace game
