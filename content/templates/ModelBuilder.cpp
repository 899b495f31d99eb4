#include "content/templates/ModelBuilder.h"

#include "content/templates/FigureParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/ModelData.h"

namespace content {

void ModelBuilder::Build(engine::World& world, engine::GameObject& parent,
                         const game::ModelData& model, float scale) {
    for (const game::ModelPart* p : model.AllParts()) {
        engine::GameObject* part = FigureParts::Add(
            world, &parent, p->name, p->shape,
            FigureParts::Colour(p->colour[0], p->colour[1], p->colour[2], p->alpha),
            p->size * scale, p->offset * scale);
        if (p->rotation != engine::Vec3(0.0f)) {
            part->transform().SetLocalEulerAngles(p->rotation);
        }
    }
}

float ModelBuilder::Build(engine::World& world, engine::GameObject& parent,
                          const std::string& model, float scale) {
    const game::ModelData* data = game::ModelData::Get(model);
    if (!data) {
        return 0.0f;
    }
    Build(world, parent, *data, scale);
    return data->Height() * scale;
}

} // namespace content
