#pragma once

#include "engine/math/MathUtil.h"
#include "engine/render/ShapeRenderer.h"

#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

// Figures are built from flat-shaded primitives, one per child object, so that
// parts can be shown, hidden and moved on their own.
class ShapeKit {
public:
    using Shape = engine::ShapeRenderer::Shape;

    // A child of `parent` at `local_position` carrying one primitive.
    static engine::GameObject* Add(engine::World& world, engine::GameObject& parent,
                                   const std::string& name, Shape shape, const engine::Vec4& colour,
                                   const engine::Vec3& size, const engine::Vec3& local_position);
    // An empty child that groups parts.
    static engine::GameObject* Group(engine::World& world, engine::GameObject& parent,
                                     const std::string& name, const engine::Vec3& local_position);

    // Opaque colour from 0-255 sRGB-ish values, linearised for the renderer.
    static engine::Vec4 Colour(int r, int g, int b, float alpha = 1.0f);
};

} // namespace content
