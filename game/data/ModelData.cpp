/*
 * Measures a model from its parts and fills it from an asset. Height and Reach both walk the list
 * AllParts builds, so parts added through more_parts count like the rest. Parse reads the fields
 * through the table Fields returns, then reports a model that has no parts.
 */
#include "game/data/ModelData.h"

#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"

#include <algorithm>
#include <cmath>

namespace game {

// The pointers lead into this model's own vectors, so they last only until either vector changes
// or the model is destroyed.
std::vector<const ModelPart*> ModelData::AllParts() const {
    std::vector<const ModelPart*> out;
    out.reserve(parts.size() + more_parts.size());
    for (const ModelPart& p : parts) {
        out.push_back(&p);
    }
    for (const ModelPart& p : more_parts) {
        out.push_back(&p);
    }
    return out;
}

float ModelData::Height() const {
    if (top > 0.0f) {
        return top;
    }
    float highest = 0.0f;
    for (const ModelPart* p : AllParts()) {
        // A turn about y alone leaves the height as it is. A 3 by 4 by 12 part turned about x or z
        // has a diagonal of 13, so it counts 6.5 above its offset.
        const bool turned = p->rotation.x != 0.0f || p->rotation.z != 0.0f;
        const float reach = turned ? glm::length(p->size) / 2.0f : p->size.y / 2.0f;
        highest = std::max(highest, p->offset.y + reach);
    }
    return highest;
}

float ModelData::Reach() const {
    float farthest = 0.0f;
    for (const ModelPart* p : AllParts()) {
        // A turned part may point its longest side any way: count the whole
        // diagonal, which errs on the far side.
        const bool turned = p->rotation != engine::Vec3(0.0f);
        const float half_x = turned ? glm::length(p->size) / 2.0f : p->size.x / 2.0f;
        const float half_z = turned ? half_x : p->size.z / 2.0f;
        // The absolute offset plus the half size gives the farthest corner on either side. Offset
        // -2, 2 with size 2, 4 (x, z) gives 3 and 4, a reach of 5.
        const float x = std::abs(p->offset.x) + half_x;
        const float z = std::abs(p->offset.z) + half_z;
        farthest = std::max(farthest, std::sqrt(x * x + z * z));
    }
    return farthest;
}

const ModelData* ModelData::Get(const std::string& name) {
    return AssetStore::Find<ModelData>(name);
}

const FieldTable<ModelData>& ModelData::Fields() {
    using M = ModelData;
    static const auto table =
        FieldTable<M>()
            .Add("parts", &M::parts,
                 "its parts: each a `shape` (box, sphere, capsule, cylinder, plane, prism) with "
                 "`size`, `offset` and `rotation` (x, y, z; degrees), `colour` (0 to 255) and "
                 "`alpha`, and a `name` code may find it by")
            .Add("more_parts", &M::more_parts, "parts a variant adds to those of its `base`")
            .Add("top", &M::top,
                 "height of its top, where a place's arrow and tap target sit; 0: its highest "
                 "part's",
                 {.min = 0.0, .max = 1000.0, .units = "units"});
    return table;
}

void ModelData::Parse(AssetParser& in, ModelData& out) {
    Fields().Parse(in, out);
    // Checked after the fields are read; either list alone is enough.
    if (out.parts.empty() && out.more_parts.empty()) {
        in.Problem("parts", "is empty: a model needs at least one part");
    }
}

} // namespace game
