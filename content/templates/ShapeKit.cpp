/*
 * Makes the child objects that figures are assembled from. Add goes through Group, so a primitive
 * and an empty group are placed the same way, local to their parent, and both hand back the new
 * object for further nesting or turning.
 */
#include "content/templates/ShapeKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cmath>

namespace content {

engine::GameObject* ShapeKit::Add(engine::World& world, engine::GameObject& parent,
                                  const std::string& name, Shape shape, const engine::Vec4& colour,
                                  const engine::Vec3& size, const engine::Vec3& local_position) {
    engine::GameObject* part = Group(world, parent, name, local_position);
    part->AddComponent<engine::ShapeRenderer>(shape, colour, size);
    return part;
}

engine::GameObject* ShapeKit::Group(engine::World& world, engine::GameObject& parent,
                                    const std::string& name, const engine::Vec3& local_position) {
    engine::GameObject* group = world.CreateObject(name, &parent);
    group->transform().SetLocalPosition(local_position);
    return group;
}

engine::Vec4 ShapeKit::Colour(int r, int g, int b, float alpha) {
    // A power of 2.2 undoes the display curve: 255 becomes 1, 128 about 0.22 and 0 stays 0. Alpha
    // is not a light level, so it passes through as given.
    const auto lin = [](int c) { return std::pow(static_cast<float>(c) / 255.0f, 2.2f); };
    return {lin(r), lin(g), lin(b), alpha};
}

} // namespace content
