#pragma once

#include "game/data/ModelPart.h"

#include <string>
#include <vector>

namespace game {

class AssetParser;
template <typename T> class FieldTable;

// The look of something the game shows (a place on the map, a furnishing, a
// vehicle's body) as a named list of parts. One asset per model, in "Models".
// A variant names another as its `base` and says what it changes; its
// `more_parts` go on top of the parts it takes.
class ModelData {
public:
    static constexpr const char* kFolder = "Models";

    std::vector<ModelPart> parts;
    std::vector<ModelPart> more_parts;
    float top = 0.0f; // 0: the highest point of its parts

    // Every part, the base's first.
    std::vector<const ModelPart*> AllParts() const;
    // The height of the model's top above its origin: `top` when given, else
    // the highest point any part reaches (a turned part counts its diagonal).
    float Height() const;
    // How far from its upright axis any part reaches, along the ground: what
    // keeps a prop's footprint off the road.
    float Reach() const;

    static const ModelData* Get(const std::string& name);

    static const FieldTable<ModelData>& Fields();
    static void Parse(AssetParser& in, ModelData& out);
};

} // namespace game
