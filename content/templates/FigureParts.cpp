/*
 * Builds the parts that figures are stacked from, as child objects placed in their parent's local
 * space. A part's size goes to its renderer and not into its transform's scale, so parts hung from
 * it keep their own sizes and offsets.
 */
#include "content/templates/FigureParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cmath>

namespace content {

engine::GameObject* FigureParts::Add(engine::World& world, engine::GameObject* parent,
                                     const std::string& name, Shape shape,
                                     const engine::Vec4& colour, const engine::Vec3& size,
                                     const engine::Vec3& position) {
    engine::GameObject* part = world.CreateObject(name, parent);
    part->transform().SetLocalPosition(position);
    part->AddComponent<engine::ShapeRenderer>(shape, colour, size);
    return part;
}

engine::GameObject* FigureParts::AddAlongZ(engine::World& world, engine::GameObject* parent,
                                           const std::string& name, Shape shape,
                                           const engine::Vec4& colour, const engine::Vec3& size,
                                           const engine::Vec3& position) {
    engine::GameObject* part = Add(world, parent, name, shape, colour, size, position);
    // A quarter turn about x carries y onto z. It replaces the part's whole local rotation, and
    // children added to the part turn with it.
    part->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    return part;
}

engine::Vec4 FigureParts::Colour(int r, int g, int b, float alpha) {
    // Gamma 2.2 takes display values to linear ones: 0 stays 0, 255 gives 1 and 128 about 0.22.
    // Alpha skips this curve.
    const auto linear = [](int c) { return std::pow(static_cast<float>(c) / 255.0f, 2.2f); };
    return {linear(r), linear(g), linear(b), alpha};
}

engine::GameObject* FigureParts::Group(engine::World& world, engine::GameObject& parent,
                                       const std::string& name, const engine::Vec3& at) {
    engine::GameObject* group = world.CreateObject(name, &parent);
    group->transform().SetLocalPosition(at);
    return group;
}

} // namespace content
