#pragma once

#include "content/opponents/HelicopterTemplates.h"

#include <string>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
} // namespace game

namespace content {

// The police helicopter: how far behind the hero it keeps, how loud its rotor
// is and what its gunner fires. One file per helicopter template, in "Helicopters"; each file is a
// template of its name.
class HelicopterTuning {
public:
    static constexpr const char* kFolder = "Helicopters";

    float follow_dist = 10.0f;
    float rotor_volume = 0.18f;
    std::string missile = HelicopterTemplates::kMissile;

    static const game::FieldTable<HelicopterTuning>& Fields();
    static void Parse(game::AssetParser& in, HelicopterTuning& out);
};

} // namespace content
