/*
 * Decides whether the paths given to the output flags may be written, and words the reason when
 * one may not. Refusal resolves the data folder once, then takes the requests in order and stops
 * at the first that fails. Tests on the path alone come before those that look at the file on
 * disk, which run only when something is there. Nothing here creates or changes a file, so the
 * answer describes the disk as it was during the call.
 */
#include "OutputFile.h"

#include "PngWriter.h"
#include "Recorder.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Where `path` leads, through any symbolic links in it, as far as it exists.
fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    // Made absolute first, because weakly_canonical can leave a relative path relative when none
    // of it exists, and Within would then not match it against an absolute folder.
    fs::path absolute = fs::absolute(path, ec);
    if (ec) {
        absolute = path;
    }
    fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : resolved;
}

// Compares whole path elements, not text, so /a/data2/x is not within /a/data, while the folder
// counts as within itself.
bool Within(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) {
            continue; // a trailing separator
        }
        if (p == path.end() || *p != *f) {
            return false;
        }
    }
    return true;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

// A hard link elsewhere to one of the folder's files is that file.
bool LinksIntoFolder(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameFile(path, it->path())) {
            return true;
        }
    }
    return false;
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

} // namespace

// Reads only as far as the mark ends: 57 bytes for a picture (offset 37 plus 20). A shorter or
// unreadable file fails the read and does not count as the game's.
bool OutputFile::WrittenByGame(const fs::path& path, Kind kind) {
    const std::string_view mark =
        kind == Kind::Picture ? PngWriter::kMark : std::string_view(Recorder::kFirstLine);
    const size_t at = kind == Kind::Picture ? PngWriter::kMarkOffset : 0;
    std::ifstream in(path, std::ios::binary);
    std::string head(at + mark.size(), '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) {
        return false;
    }
    if (kind == Kind::Picture && head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        return false;
    }
    return std::string_view(head).substr(at) == mark;
}

std::optional<std::string> OutputFile::Refusal(const std::vector<Request>& outputs,
                                               const fs::path& data_folder,
                                               const std::vector<std::string>& inputs,
                                               bool overwrite) {
    const fs::path data = Resolved(data_folder);
    std::vector<fs::path> taken;
    for (const Request& out : outputs) {
        if (out.path.empty()) {
            continue;
        }
        const std::string flag(out.flag);
        const fs::path where = Resolved(out.path);
        if (Within(where, data)) {
            return flag + ": " + Quoted(out.path) + " is in the game's data folder " +
                   Quoted(data_folder) + ", where it could take the place of the player's " +
                   "progress; write it elsewhere";
        }
        // Resolved paths are compared, so shot.png and ./shot.png clash even when neither exists
        // yet.
        if (std::ranges::find(taken, where) != taken.end()) {
            return flag + ": " + Quoted(out.path) + " is named by another output flag too";
        }
        taken.push_back(where);
        std::error_code ec;
        const fs::file_status status = fs::status(where, ec);
        if (!fs::exists(status)) {
            continue;
        }
        if (!fs::is_regular_file(status)) {
            return flag + ": " + Quoted(out.path) + " is not a file the game can write over";
        }
        if (LinksIntoFolder(where, data)) {
            return flag + ": " + Quoted(out.path) + " is a file of the game's data folder " +
                   Quoted(data_folder) + " under another name; write it elsewhere";
        }
        // Opening an output truncates it, which would destroy the input, so --overwrite does not
        // lift this test.
        for (const std::string& input : inputs) {
            if (!input.empty() && SameFile(where, input)) {
                return flag + ": " + Quoted(out.path) + " is the file the run reads (" +
                       Quoted(input) + "); write it elsewhere";
            }
        }
        // The last test, and the only one --overwrite lifts.
        if (!overwrite && !WrittenByGame(where, out.kind)) {
            return flag + ": " + Quoted(out.path) + " is there already and is not " +
                   (out.kind == Kind::Picture ? "a picture" : "a recording") +
                   " the game wrote; give --overwrite to replace it";
        }
    }
    return std::nullopt;
}
