#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace engine {

// What the renderer draws for an object: one flat-shaded primitive in the
// object's local space. Content composes figures from several of these on child
// objects. The renderer only reads it.
class ShapeRenderer : public Component {
public:
    // A prism is a triangle with its apex up, standing in the x-y plane and
    // as deep as its size's z: arrows, pennants, wedges.
    enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Prism };
    static constexpr int kShapeCount = 6;

    ShapeRenderer() = default;
    ShapeRenderer(Shape s, Vec4 c, Vec3 sz = Vec3(1.0f)) : shape(s), colour(c), size(sz) {}

    Shape shape = Shape::Box;
    Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f}; // linear RGBA
    Vec3 size{1.0f};                     // extents in local units before the object's scale
    Vec3 offset{0.0f};                   // centre in local units
    bool visible = true;
};

} // namespace engine
