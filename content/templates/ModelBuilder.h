#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {
class ModelData;
}

namespace content {

// Builds a design model's parts, one child object each, under `parent`, so
// each can be found by its name and moved or hidden on its own. `scale`
// grows the whole model about its origin (a smaller tree, a bigger crate).
class ModelBuilder {
public:
    static void Build(engine::World& world, engine::GameObject& parent,
                      const game::ModelData& model, float scale = 1.0f);

    // The model of that name from the design assets, and its height (see
    // ModelData::Height) times `scale`; nothing is built and 0 returned when
    // there is none, which the content check reports where a field names it.
    static float Build(engine::World& world, engine::GameObject& parent, const std::string& model,
                       float scale = 1.0f);
};

} // namespace content
