#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class AssetParser;
class ModelData;

// One row of props a street stands along its road, as a designer writes it in
// the street's `props` list:
//
//   {"models": ["bench", "bin"], "spacing": 30, "chance": 0.6, "side": "both",
//    "distance": [7, 10], "scale": [0.9, 1.1], "turn": 10}
//
// Every `spacing` units down the course (give or take `stagger` of it), on
// the sides it names, a place gets one of its models with that chance, at a
// distance from the road's middle within `distance`, grown by a factor within
// `scale` and turned about the upright by up to `turn` degrees either way.
// Models are authored as they stand on the robber's left of the road (x
// below 0, as he runs toward -z), the side that faces the road toward +x; on
// the right they stand mirrored, so that side faces the road there too
// (`mirror`: false keeps them as authored).
// Props are only to be looked at: the run's bodies pass through them.
struct StreetProp {
    enum class Side { Both, Left, Right };

    std::vector<std::string> model_names;
    std::vector<const ModelData*> models; // as model_names; null where a name is unknown
    float spacing = 20.0f;
    float stagger = 0.25f; // how far a place may stray along the course, in spacings
    float chance = 1.0f;
    Side side = Side::Both;
    float distance_min = 6.0f; // from the road's middle, units
    float distance_max = 8.0f;
    float scale_min = 1.0f;
    float scale_max = 1.0f;
    float turn = 0.0f; // degrees either way
    bool mirror = true;

    // The nearest a prop's centre may stand to the road's middle: the kerb's
    // outer edge and a little. The road, its kerbs and the lanes the hero,
    // the cars and the bull use stay clear of props whatever their size: the
    // course pushes a wide one out until its whole footprint is beyond this.
    static constexpr float kNearest = 5.0f;
    static constexpr float kFarthest = 400.0f;
    static constexpr float kMinSpacing = 1.0f;
    static constexpr float kMaxSpacing = 500.0f;
    static constexpr float kMinScale = 0.1f;
    static constexpr float kMaxScale = 10.0f;

    // Reads the list `field` of the asset `in` reads. Each row's problems are
    // reported as "field[i].key"; a row keeps that key's default, and a row
    // with no model it can stand is left out.
    static std::vector<StreetProp> ReadList(AssetParser& in, const char* field);

    static std::string_view SideName(Side side);
};

} // namespace game
