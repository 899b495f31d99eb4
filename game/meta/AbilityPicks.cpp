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
struct Remembered {
    std::filesystem::path folder;
    std::vector<AbilityType> picks;
};
std::optional<Remembered> g_remembered;

} // namespace

std::filesystem::path AbilityPicks::FilePath() {
    return engine::Services::DataFolder().Path() / kFileName;
}

std::vector<AbilityType> AbilityPicks::Read(const std::filesystem::path& path) {
    std::vector<AbilityType> picks;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return picks;
    }
    // A few names at most; anything bigger is not ours.
    constexpr std::uintmax_t kMaxBytes = 4096;
    if (std::filesystem::file_size(path, ec) > kMaxBytes || ec) {
        engine::Services::Log().Write("Ability picks: ignoring oversized " + path.string());
        return picks;
    }
    try {
        std::ifstream in(path, std::ios::binary);
        const nlohmann::json root = nlohmann::json::parse(in);
        const nlohmann::json& list = root.at("picks");
        if (!list.is_array()) {
            throw std::runtime_error("'picks' is not a list");
        }
        for (const auto& entry : list) {
            if (!entry.is_string()) {
                continue;
            }
            const auto type = AbilityTypeFromName(entry.get<std::string>());
            if (type && std::find(picks.begin(), picks.end(), *type) == picks.end()) {
                picks.push_back(*type);
            }
        }
    } catch (const std::exception& e) {
        engine::Services::Log().Write("Ability picks: ignoring unreadable " + path.string() + ": " +
                                      e.what());
        picks.clear();
    }
    return picks;
}

std::vector<AbilityType> AbilityPicks::Get() {
    const std::filesystem::path folder = engine::Services::DataFolder().Path();
    if (!g_remembered || g_remembered->folder != folder) {
        g_remembered = Remembered{folder, Read(folder / kFileName)};
    }
    return g_remembered->picks;
}

void AbilityPicks::Keep(const std::vector<AbilityType>& picks) {
    const std::filesystem::path folder = engine::Services::DataFolder().Path();
    // The same picks again (the usual case) cost no write, and no wait on
    // the disk as the run starts.
    if (Get() == picks && std::filesystem::exists(folder / kFileName)) {
        return;
    }
    g_remembered = Remembered{folder, picks};
    nlohmann::json names = nlohmann::json::array();
    for (const AbilityType type : picks) {
        names.push_back(AbilityTypeName(type));
    }
    const std::string text = nlohmann::json{{"picks", names}}.dump() + "\n";
    std::string error;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    if (!engine::WriteFileAtomically(folder / kFileName, {bytes, text.size()}, &error)) {
        engine::Services::Log().Write("Ability picks: cannot keep them: " + error);
    }
}

} // namespace game
