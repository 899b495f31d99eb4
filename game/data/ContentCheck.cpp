/*
 * Gathers the faults of the design assets into one list of problems, each with a file, a field and
 * a message. CheckContent loads the folders into the shared AssetStore, takes the problems the
 * store noted, then adds those that show only across files: ids used twice and the state of
 * GlobalData. CheckNames walks the field tables through CheckNamesIn and words each unknown name
 * with UnknownNameMessage. Both work on the store's global root, so a call can change what later
 * readers of the store see.
 */
#include "game/data/ContentCheck.h"

#include "game/data/AbilityData.h"
#include "game/data/FieldTable.h"
#include "game/data/FurnishingData.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ModelData.h"
#include "game/data/ShopData.h"

#include <map>

namespace game {

namespace {

// Reports each asset whose `id` was already met earlier in the folder. Assets and names are read
// by the same index, so names[i] gives the file of assets[i].
template <typename T, typename Id>
void Duplicates(const std::filesystem::path& root, const char* field, Id id,
                std::vector<AssetProblem>& out) {
    const auto& assets = AssetStore::Folder<T>(T::kFolder);
    const auto& names = AssetStore::Names<T>(T::kFolder);
    std::map<decltype(id(*assets.front())), size_t> first;
    for (size_t i = 0; i < assets.size(); ++i) {
        const auto key = id(*assets[i]);
        // emplace leaves an existing entry alone, so the map keeps the earliest index. With ids 4,
        // 7, 4, 4 the files at 2 and 3 are both reported against the file at 0.
        const auto [it, fresh] = first.emplace(key, i);
        if (!fresh) {
            const auto file = (root / T::kFolder / (names[i] + ".json")).string();
            out.push_back(
                {file, field,
                 "is also the id of " + names[it->second] + ".json; only the first is ever found"});
        }
    }
}

} // namespace

std::string UnknownNameMessage(NameKind kind, const std::string& name) {
    const std::string quoted = "'" + name + "'";
    switch (kind) {
    case NameKind::Scene:
        return "names scene " + quoted + ", which no code builds";
    case NameKind::Template:
        return "names template " + quoted + ", which no code registers";
    case NameKind::Sound:
        return "names sound " + quoted + ", which the game does not make";
    case NameKind::Sprite:
        return "names sprite " + quoted + ", which the game does not make";
    // FieldTable's Names gives out neither kind, so CheckNamesIn doesn't bring them here; they get
    // the plain wording below.
    case NameKind::Asset:
    case NameKind::None:
        break;
    }
    return "names " + quoted;
}

std::vector<AssetProblem> CheckNames(const std::filesystem::path& root, const NameLookup& known) {
    // Paths compare as written, so another spelling of the same folder counts as a new root and
    // reloads.
    if (AssetStore::Root() != root) {
        AssetStore::Clear();
        AssetStore::SetRoot(root);
    }
    std::vector<AssetProblem> out;
    CheckNamesIn<LevelData>(root, known, out);
    CheckNamesIn<LocationData>(root, known, out);
    CheckNamesIn<AbilityData>(root, known, out);
    CheckNamesIn<ShopData>(root, known, out);
    CheckNamesIn<GameData>(root, known, out);
    CheckNamesIn<GlobalData>(root, known, out);
    return out;
}

std::vector<AssetProblem> CheckContent(const std::filesystem::path& root) {
    // Cleared even when the root is unchanged, unlike in CheckNames, so the check starts afresh.
    AssetStore::Clear();
    AssetStore::SetRoot(root);
    LevelData::Load(LevelData::kFolder);
    LocationData::Load(LocationData::kFolder);
    AbilityData::Load(AbilityData::kFolder);
    ShopData::Load(ShopData::kFolder);
    const auto& globals = AssetStore::Folder<GlobalData>(GlobalData::kFolder);
    AssetStore::Folder<GameData>(GameData::kFolder);
    AssetStore::Folder<ModelData>(ModelData::kFolder);
    AssetStore::Folder<FurnishingData>(FurnishingData::kFolder);

    // Taken after the loads above, so that their problems are in it; what follows is added to this
    // list alone.
    std::vector<AssetProblem> out = AssetStore::Problems();
    if (!LevelData::GetAll().empty()) {
        Duplicates<LevelData>(
            root, "level_id", [](const LevelData& l) { return l.level_id; }, out);
    }
    if (!LocationData::GetAll().empty()) {
        Duplicates<LocationData>(
            root, "location_id", [](const LocationData& l) { return l.location_id; }, out);
    }
    if (!AbilityData::GetAll().empty()) {
        Duplicates<AbilityData>(
            root, "type", [](const AbilityData& a) { return static_cast<int32_t>(a.type); }, out);
    }
    if (!ShopData::GetAll().empty()) {
        Duplicates<ShopData>(
            root, "item_id", [](const ShopData& s) { return s.item_id; }, out);
    }
    const auto global_dir = root / GlobalData::kFolder;
    if (!GlobalData::Asset()) {
        out.push_back({(global_dir / "GlobalData.json").string(), "",
                       "is missing: the game's tuning lives there"});
    }
    const auto& names = AssetStore::Names<GlobalData>(GlobalData::kFolder);
    for (size_t i = 0; i < globals.size(); ++i) {
        // Judged by file name alone, so a lone file under another name is reported here too.
        if (names[i] != "GlobalData") {
            out.push_back({(global_dir / (names[i] + ".json")).string(), "",
                           "is a second GlobalData; the game reads only GlobalData.json"});
        }
    }
    return out;
}

} // namespace game
