#pragma once

#include "engine/math/MathUtil.h"
#include "engine/render/ShapeRenderer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AssetParser;

// One flat-shaded primitive of a model, as a designer writes it:
//
//   {"name": "Roof", "shape": "box", "size": [1.9, 1.9, 2.4],
//    "offset": [0, 3.9, -1], "rotation": [0, 0, 45], "colour": [60, 80, 140]}
//
// Only `shape` is needed; the rest default to a unit white part at the
// model's origin. Its name is what code finds the part by (a pose, a hidden
// wheel), so two parts may share one.
struct ModelPart {
    using Shape = engine::ShapeRenderer::Shape;

    std::string name = "Part";
    Shape shape = Shape::Box;
    engine::Vec3 size{1.0f};
    engine::Vec3 offset{0.0f};                    // from the model's origin, in world units
    engine::Vec3 rotation{0.0f};                  // Euler angles in degrees, about x, y, z
    std::array<int32_t, 3> colour{255, 255, 255}; // display values, 0 to 255
    float alpha = 1.0f;

    // The largest a part may be along any axis, and the farthest from its
    // model's origin, in world units: past these a typo, not a design.
    static constexpr float kMaxSize = 1000.0f;
    static constexpr float kMaxOffset = 1000.0f;

    // Reads the list `field` of the asset `in` reads; each part's problems are
    // reported as "field[i].key" and the part keeps that key's default.
    static std::vector<ModelPart> ReadList(AssetParser& in, const char* field);

    static std::string_view ShapeName(Shape shape);
};

} // namespace game
