#pragma once

#include "content/templates/JetTemplates.h"

#include <string>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
} // namespace game

namespace content {

// The jet of jet mode: its least speed, how the player's aim bends into a
// bomb's line and what it drops. One file per jet template, in "Jets".
class JetTuning {
public:
    static constexpr const char* kFolder = "Jets";

    float move_speed = 15.0f;
    float flight_seconds = 0.0f;
    float throw_dir_mult = 1.0f;
    float throw_dir_offset = 0.0f;
    std::string bomb = JetTemplates::kBomb;

    static const game::FieldTable<JetTuning>& Fields();
    static void Parse(game::AssetParser& in, JetTuning& out);
};

} // namespace content
