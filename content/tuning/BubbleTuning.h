#pragma once

#include "game/abilities/BubbleEffect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {
class AssetParser;
template <typename T> class FieldTable;
class ModelData;
} // namespace game

namespace content {

// A bubble over the course: what popping it does, the colour at its heart
// and what it lets go of. One file per bubble template, in "Bubbles"; the
// levels' `bubbles` name them.
class BubbleTuning {
public:
    static constexpr const char* kFolder = "Bubbles";

    std::string effect = "cash";              // one of Effects()
    std::vector<int32_t> colour{80, 200, 90}; // of its heart: red, green, blue, 0 to 255
    std::string release;                      // the template let go when popped; none when empty
    int32_t value = 100;                      // cash paid by a cash bubble
    const game::ModelData* icon = nullptr;    // shown at its heart; a ball of `colour` when none

    // The pop `effect` names; a word Parse did not know reads as cash.
    game::BubbleEffect Effect() const;
    // The words `effect` takes, as the documentation lists them.
    static const char* Effects();

    static const game::FieldTable<BubbleTuning>& Fields();
    static void Parse(game::AssetParser& in, BubbleTuning& out);
};

} // namespace content
