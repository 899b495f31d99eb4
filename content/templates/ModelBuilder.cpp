/*
 * Turns the parts of a design model into child objects, either directly under a parent or moved,
 * turned, scaled and mirrored by a placement. Scale is multiplied into each part's size and
 * offset, not set on the transform, which leaves the transform's own scale free for mirroring.
 */
#include "content/templates/ModelBuilder.h"

#include "content/templates/FigureParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/ModelData.h"

#include <glm/gtc/quaternion.hpp>

namespace content {

void ModelBuilder::Build(engine::World& world, engine::GameObject& parent,
                         const game::ModelData& model, float scale) {
    for (const game::ModelPart* p : model.AllParts()) {
        engine::GameObject* part = FigureParts::Add(
            world, &parent, p->name, p->shape,
            FigureParts::Colour(p->colour[0], p->colour[1], p->colour[2], p->alpha),
            p->size * scale, p->offset * scale);
        // A part without rotation is left at the orientation it was created with.
        if (p->rotation != engine::Vec3(0.0f)) {
            part->transform().SetLocalEulerAngles(p->rotation);
        }
    }
}

float ModelBuilder::Build(engine::World& world, engine::GameObject& parent,
                          const std::string& model, float scale) {
    const game::ModelData* data = game::ModelData::Get(model);
    if (!data) {
        // Zero also tells the caller that nothing was added under the parent.
        return 0.0f;
    }
    Build(world, parent, *data, scale);
    return data->Height() * scale;
}

void ModelBuilder::Place(engine::World& world, engine::GameObject& parent,
                         const game::ModelData& model, const Placement& placement,
                         const std::string& name, const std::string& tag) {
    using engine::Vec3;
    const engine::Quat turn = engine::math::Euler({0.0f, placement.yaw, 0.0f});
    const Vec3 flip = placement.mirror ? Vec3(-1.0f, 1.0f, 1.0f) : Vec3(1.0f);
    // Mirrored, a part keeps a scale of -1 across x and takes the mirror
    // image of its turn (the mirror on both sides of it), so that the two
    // together give the mirror image of the part as authored.
    const glm::mat3 across(flip.x, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    for (const game::ModelPart* p : model.AllParts()) {
        // Scaled and mirrored first, then turned: with scale 2, mirror and a yaw of 90, an offset
        // of (1, 0, 0) becomes (-2, 0, 0) and then (0, 0, 2).
        const Vec3 offset = flip * (p->offset * placement.scale);
        engine::GameObject* part = FigureParts::Add(
            world, &parent, name, p->shape,
            FigureParts::Colour(p->colour[0], p->colour[1], p->colour[2], p->alpha),
            p->size * placement.scale, placement.at + turn * offset);
        part->SetTag(tag);
        engine::Quat own = engine::math::Euler(p->rotation);
        if (placement.mirror && p->rotation != Vec3(0.0f)) {
            // Mirroring on both sides leaves a proper rotation, which a quaternion can hold; a
            // single mirror would not. A turn of 30 degrees about z becomes -30, while one about x
            // is unchanged.
            own = glm::quat_cast(across * glm::mat3_cast(own) * across);
        }
        part->transform().SetLocalRotation(turn * own);
        if (placement.mirror) {
            part->transform().SetLocalScale(flip);
        }
    }
}

} // namespace content
