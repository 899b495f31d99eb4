#pragma once

#include "engine/math/MathUtil.h"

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

    // Where and how a whole model stands in its parent's space.
    struct Placement {
        engine::Vec3 at{0.0f};
        float yaw = 0.0f;    // degrees about the upright
        float scale = 1.0f;  // about its origin
        bool mirror = false; // across its own x = 0 plane
    };
    // Builds the model's parts straight under `parent` as if under a group at
    // `placement`, each named `name` and tagged `tag`: one object less a model
    // and one level less for every frame's matrices, for what stands by the
    // hundred and never moves (a course's props).
    static void Place(engine::World& world, engine::GameObject& parent,
                      const game::ModelData& model, const Placement& placement,
                      const std::string& name, const std::string& tag);
};

} // namespace content
