/*
 * Settles on a content folder and keeps the choice for the whole process. Find tests a given path,
 * or walks Candidates in order with Holds, and returns its answer without storing it; only Use
 * changes what Current returns.
 */
#include "content/ContentFolder.h"

namespace content {

namespace {

std::filesystem::path& CurrentPath() {
    static std::filesystem::path current = GETAWAY_CONTENT_DIR;
    return current;
}

} // namespace

bool ContentFolder::Holds(const std::filesystem::path& dir) {
    // The error_code overload makes a missing or unreadable path count as false instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_directory(dir / "assets", ec);
}

std::vector<std::filesystem::path>
ContentFolder::Candidates(const std::filesystem::path& program_dir) {
    std::vector<std::filesystem::path> out;
    if (!program_dir.empty()) {
        out.push_back(program_dir / "content");
        // A program in /opt/game/bin gives /opt/game/share/getaway/content.
        out.push_back(program_dir.parent_path() / "share" / "getaway" / "content");
    }
    out.emplace_back(GETAWAY_CONTENT_DIR);
    return out;
}

std::variant<std::filesystem::path, std::string>
ContentFolder::Find(const std::filesystem::path& given, const std::filesystem::path& program_dir) {
    // A named folder that fails is an error; the candidates are not tried in its place.
    if (!given.empty()) {
        if (Holds(given)) {
            return given;
        }
        return "'" + given.string() + "' is not a content folder (it has no assets folder)";
    }
    std::string looked;
    for (const auto& dir : Candidates(program_dir)) {
        if (Holds(dir)) {
            return dir;
        }
        looked += (looked.empty() ? "" : ", ") + dir.string();
    }
    return "cannot find the game's content; looked in " + looked +
           ". Name the folder with --content DIR";
}

void ContentFolder::Use(std::filesystem::path dir) {
    CurrentPath() = std::move(dir);
}

const std::filesystem::path& ContentFolder::Current() {
    return CurrentPath();
}

} // namespace content
