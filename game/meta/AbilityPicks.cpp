/*
 * Remembers the picked and the already offered abilities in a small JSON file and serves them from
 * memory. Get, Seen and Keep all go through Current, which reads the file on first use and again
 * when the data folder's path changes. Read turns bad content into empty lists instead of failing.
 * The folder and the lists are static and have no lock, so calls from different threads must not
 * overlap.
 */
#include "game/meta/AbilityPicks.h"

#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Services.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace game {

namespace {

// What this process last read or kept, and for which folder: a test or a
// tool that switches data folders reads the new folder's own picks.
std::optional<std::filesystem::path> g_folder;

// Keeps the place of the first occurrence, so a repeated name in the file neither counts twice nor
// changes the order.
void AddOnce(std::vector<AbilityType>& list, AbilityType type) {
    if (std::find(list.begin(), list.end(), type) == list.end()) {
        list.push_back(type);
    }
}

// A list of type names; anything else in it is left out.
std::vector<AbilityType> Types(const nlohmann::json& list) {
    // Read catches this, so a field of the wrong type empties both lists, while a bad entry inside
    // a list loses only itself.
    if (!list.is_array()) {
        throw std::runtime_error("not a list");
    }
    std::vector<AbilityType> out;
    for (const auto& entry : list) {
        if (entry.is_string()) {
            if (const auto type = AbilityTypeFromName(entry.get<std::string>())) {
                AddOnce(out, *type);
            }
        }
    }
    return out;
}

nlohmann::json Names(const std::vector<AbilityType>& types) {
    nlohmann::json names = nlohmann::json::array();
    for (const AbilityType type : types) {
        names.push_back(AbilityTypeName(type));
    }
    return names;
}

} // namespace

std::filesystem::path AbilityPicks::FilePath() {
    return engine::Services::DataFolder().Path() / kFileName;
}

AbilityPicks::Lists AbilityPicks::Read(const std::filesystem::path& path) {
    Lists lists;
    std::error_code ec;
    // No file is the normal state before the first Keep, so it gives empty lists without a log
    // line.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return lists;
    }
    // A few names at most; anything bigger is not ours.
    constexpr std::uintmax_t kMaxBytes = 4096;
    // On failure file_size returns the largest possible value, so a file that cannot be measured
    // is turned away here too.
    if (std::filesystem::file_size(path, ec) > kMaxBytes || ec) {
        engine::Services::Log().Write("Ability picks: ignoring oversized " + path.string());
        return lists;
    }
    try {
        std::ifstream in(path, std::ios::binary);
        const nlohmann::json root = nlohmann::json::parse(in);
        // The picks are required, as at() throws when the key is absent; the seen list may be
        // missing and then stays empty.
        lists.picks = Types(root.at("picks"));
        if (root.contains("seen")) {
            lists.seen = Types(root.at("seen"));
        }
    } catch (const std::exception& e) {
        engine::Services::Log().Write("Ability picks: ignoring unreadable " + path.string() + ": " +
                                      e.what());
        return Lists{};
    }
    return lists;
}

AbilityPicks::Lists& AbilityPicks::Current() {
    static Lists lists;
    const std::filesystem::path folder = engine::Services::DataFolder().Path();
    if (!g_folder || *g_folder != folder) {
        // The folder is noted whatever Read finds, so a missing or bad file is not read again on
        // each call.
        g_folder = folder;
        lists = Read(folder / kFileName);
    }
    return lists;
}

std::vector<AbilityType> AbilityPicks::Get() {
    return Current().picks;
}

std::vector<AbilityType> AbilityPicks::Seen() {
    return Current().seen;
}

void AbilityPicks::Keep(const std::vector<AbilityType>& picks,
                        const std::vector<AbilityType>& offered) {
    const std::filesystem::path folder = engine::Services::DataFolder().Path();
    Lists& lists = Current();
    // Seen types only accumulate: offers are added to the old list, and none are dropped when a
    // level offers fewer.
    std::vector<AbilityType> seen = lists.seen;
    for (const AbilityType type : offered) {
        AddOnce(seen, type);
    }
    // The same again (the usual case) costs no write, and no wait on the disk
    // as the run starts.
    if (lists.picks == picks && lists.seen == seen && std::filesystem::exists(folder / kFileName)) {
        return;
    }
    // Memory is updated before the write, so Get and Seen return the new lists even if the disk
    // refuses them.
    lists.picks = picks;
    lists.seen = seen;
    const std::string text =
        nlohmann::json{{"picks", Names(picks)}, {"seen", Names(seen)}}.dump() + "\n";
    std::string error;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    if (!engine::WriteFileAtomically(folder / kFileName, {bytes, text.size()}, &error)) {
        engine::Services::Log().Write("Ability picks: cannot keep them: " + error);
    }
}

} // namespace game
