#pragma once

#include "game/data/AssetStore.h"

#include <vector>

namespace engine {
class World;
}

namespace content {

// The names the design assets and the templates' tuning hold, held against
// what the game has: a misspelt scene, template, sound or sprite is a problem
// with its file and field. The game says so at start-up and a reload (F5)
// refuses the files; contentcheck lists them with the rest.
class NameCheck {
public:
    // Every name of the assets and tuning as loaded now that neither `world`
    // registers nor a tuning file makes (a new file is a template as soon as
    // the templates are registered again).
    static std::vector<game::AssetProblem> Unknown(const engine::World& world);
};

} // namespace content
