#pragma once

#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"
#include "game/data/NameKind.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace game {

// Loads every design asset folder under `root` and returns all that is wrong
// with them: unreadable files, missing or mistyped fields, unknown fields,
// broken references, empty entries in a location's levels, ids used twice,
// and a missing or doubled GlobalData. Leaves the store loaded from `root`.
std::vector<AssetProblem> CheckContent(const std::filesystem::path& root);

// Whether the game has a template, scene, sound or sprite of that name.
using NameLookup = std::function<bool(NameKind kind, const std::string& name)>;

// Every name of a template, scene, sound or sprite that the assets under
// `root` hold and `known` does not know, with file and field: a level's
// scene that no code builds, a misspelt template, a sound never made. Reads
// the store as loaded when its root is `root`, else loads it from there.
std::vector<AssetProblem> CheckNames(const std::filesystem::path& root, const NameLookup& known);

// What CheckNames says of a name `known` does not know.
std::string UnknownNameMessage(NameKind kind, const std::string& name);

// CheckNames for the assets of one class under `root`, appended to `out`: for
// asset classes of the layers above, such as the templates' tuning.
template <typename T>
void CheckNamesIn(const std::filesystem::path& root, const NameLookup& known,
                  std::vector<AssetProblem>& out) {
    const auto& assets = AssetStore::FolderAt<T>(root, T::kFolder);
    const auto& names = AssetStore::NamesAt<T>(root, T::kFolder);
    for (size_t i = 0; i < assets.size(); ++i) {
        for (const auto& held : T::Fields().Names(*assets[i])) {
            if (!known(held.kind, held.name)) {
                out.push_back({(root / T::kFolder / (names[i] + ".json")).string(), held.field,
                               UnknownNameMessage(held.kind, held.name)});
            }
        }
    }
}

} // namespace game
