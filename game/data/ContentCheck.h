#pragma once

#include "game/data/AssetStore.h"

#include <filesystem>
#include <vector>

namespace game {

// Loads every design asset folder under `root` and returns all that is wrong
// with them: unreadable files, missing or mistyped fields, unknown fields,
// broken references, empty entries in a location's levels, ids used twice,
// and a missing or doubled GlobalData. Leaves the store loaded from `root`.
std::vector<AssetProblem> CheckContent(const std::filesystem::path& root);

} // namespace game
