// savetool: inspects and repairs a player's save file.
//
//   savetool dump FILE         prints the file's profiles as one line of JSON
//   savetool write JSON FILE   writes a save file from that JSON (atomically)
//   savetool check FILE        says whether the game would load the file's
//                              profile, and if not, why (exit 0 only if so)
#include "engine/services/AtomicFile.h"
#include "engine/services/BoundedFile.h"
#include "engine/services/OutsideText.h"
#include "game/data/SaveDump.h"
#include "game/data/SaveFileReader.h"
#include "game/data/SaveFileWriter.h"
#include "game/data/SaveFolderLock.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: savetool dump FILE\n"
                         "       savetool write JSON FILE\n"
                         "       savetool check FILE\n");
    return 2;
}

// The whole of a file given as input, or nothing after saying why on stderr:
// only a regular file, its size checked before anything is read.
std::optional<std::string> Slurp(const char* path, size_t limit, const char* what) {
    auto read = engine::BoundedFile::Read(path, limit, what);
    if (!read.bytes) {
        std::fprintf(stderr, "savetool: %s\n", engine::OutsideText::Escaped(read.error).c_str());
    }
    return std::move(read.bytes);
}

// The file's record, or nothing after saying why on stderr.
std::optional<game::SaveData> ReadSave(const char* path) {
    const auto text = Slurp(path, game::SaveFileReader::kMaxFileSize, "save file");
    if (!text) {
        return std::nullopt;
    }
    game::SaveFileError error;
    auto data = game::SaveFileReader::Read(
        {reinterpret_cast<const uint8_t*>(text->data()), text->size()}, &error);
    if (!data) {
        std::fprintf(stderr, "savetool: %s is not a save file the game can read: %s\n", path,
                     engine::OutsideText::Escaped(error.Text()).c_str());
    }
    return data;
}

int Dump(const char* path) {
    const auto data = ReadSave(path);
    if (!data) {
        return 1;
    }
    std::printf("%s\n", game::DumpSave(*data).c_str());
    return 0;
}

int Write(const char* json_path, const char* path) {
    // A dump is some four times its profile's size.
    const auto text = Slurp(json_path, 8 * game::SaveFileReader::kMaxFileSize, "profile dump");
    if (!text) {
        return 1;
    }
    std::string error;
    const auto data = game::ParseSaveDump(*text, &error);
    if (!data) {
        std::fprintf(stderr, "savetool: %s: %s\n", json_path,
                     engine::OutsideText::Escaped(error).c_str());
        return 1;
    }
    // Only a file the game would load goes in place of the player's.
    std::string why;
    std::string detail;
    const auto bytes = game::SaveFileWriter::WriteReadable(*data, &why, &detail);
    if (!bytes) {
        std::fprintf(stderr, "savetool: %s: %s (%s); nothing written\n", json_path, why.c_str(),
                     engine::OutsideText::Escaped(detail).c_str());
        return 1;
    }
    const std::filesystem::path out(path);
    std::error_code ec;
    if (std::filesystem::is_directory(out, ec)) {
        std::fprintf(stderr, "savetool: %s is a folder; give the save file's path\n", path);
        return 1;
    }
    // The game holds its data folder while it runs: writing under it would
    // be lost to its next save, or mix with it.
    const auto folder = out.has_parent_path() ? out.parent_path() : std::filesystem::path(".");
    const auto lock = game::SaveFolderLock::Acquire(folder, &error, out.filename().string());
    if (!lock) {
        std::fprintf(stderr, "savetool: %s\n", error.c_str());
        return 1;
    }
    if (!engine::WriteFileAtomically(out, *bytes, &error)) {
        std::fprintf(stderr, "savetool: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// What the game does at start: the profile under the last save name, reset
// by the start scene when its version is not the current one.
int Check(const char* path) {
    const auto data = ReadSave(path);
    if (!data) {
        std::printf("%s: the game would not load this file and would start a fresh profile\n",
                    path);
        return 1;
    }
    const std::string name = data->last_save.value_or("");
    const std::shared_ptr<game::PlayerData>* slot =
        data->saved_games ? data->saved_games->Find(name) : nullptr;
    if (!slot || !*slot) {
        std::printf("%s: readable, but holds no profile under the last save name \"%s\": "
                    "the game would start a fresh profile\n",
                    path, name.c_str());
        return 1;
    }
    const game::PlayerData& p = **slot;
    if (!p.IsVersionOk()) {
        std::printf("%s: profile \"%s\" is version \"%s\", not \"%s\": the game would load it "
                    "and start a new game over it\n",
                    path, name.c_str(), p.version.value_or("(none)").c_str(),
                    game::PlayerData::VERSION);
        return 1;
    }
    std::printf("%s: the game loads profile \"%s\": %d levels played, player level %d, "
                "%d cash, %d stars\n",
                path, name.c_str(), p.level, p.player_level, p.cash, p.star);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "dump" && argc == 3) {
        return Dump(argv[2]);
    }
    if (command == "write" && argc == 4) {
        return Write(argv[2], argv[3]);
    }
    if (command == "check" && argc == 3) {
        return Check(argv[2]);
    }
    return Usage();
}
