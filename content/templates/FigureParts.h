#pragma once

#include "engine/math/MathUtil.h"
#include "engine/render/ShapeRenderer.h"

#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

// The run's figures are stacks of flat-shaded primitives, one per child object,
// so that each part can later be moved or hidden on its own.
class FigureParts {
public:
    using Shape = engine::ShapeRenderer::Shape;

    static engine::GameObject* Add(engine::World& world, engine::GameObject* parent,
                                   const std::string& name, Shape shape, const engine::Vec4& colour,
                                   const engine::Vec3& size, const engine::Vec3& position);

    // As Add, with the part's long axis (y, the way cylinders and capsules
    // stand) laid along z: a wheel, a dial, a tube or a body facing the run.
    static engine::GameObject* AddAlongZ(engine::World& world, engine::GameObject* parent,
                                         const std::string& name, Shape shape,
                                         const engine::Vec4& colour, const engine::Vec3& size,
                                         const engine::Vec3& position);

    // An empty child that other parts hang from.
    static engine::GameObject* Group(engine::World& world, engine::GameObject& parent,
                                     const std::string& name, const engine::Vec3& at);

    // A colour given as 0-255 display values, in the renderer's linear space.
    static engine::Vec4 Colour(int r, int g, int b, float alpha = 1.0f);
};

} // namespace content
