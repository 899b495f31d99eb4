#pragma once

#include "content/opponents/PoliceTemplates.h"

#include <string>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
} // namespace game

namespace content {

// A missile the helicopter fires: how near the hero its blast must be, and
// what the blast looks like. One file per missile template, in "Missiles".
class MissileTuning {
public:
    static constexpr const char* kFolder = "Missiles";

    float explode_range = 3.0f; // the hero dies strictly within this
    std::string explosion = PoliceTemplates::kExplosion;

    static const game::FieldTable<MissileTuning>& Fields();
    static void Parse(game::AssetParser& in, MissileTuning& out);
};

} // namespace content
