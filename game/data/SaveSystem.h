#pragma once

#include "game/data/PlayerData.h"
#include "game/data/SaveData.h"

#include <filesystem>
#include <memory>
#include <string>

namespace game {

// Keeps every saved profile in one file, "saved_data.gd", in the private data
// folder. The file is read at most once per process, on the first call that
// needs it; the record then stays in memory and each save rewrites the file.
//
// Unlike a plain rewrite in place, a save can never cost the player the
// profile already on disk: the file is replaced atomically, and a file that
// could not be read is moved aside to "saved_data.gd.unreadable" before the
// first save puts a new one in its place.
class SaveSystem {
public:
    static constexpr const char* kFileName = "saved_data.gd";
    static constexpr const char* kUnreadableName = "saved_data.gd.unreadable";

    static bool loaded;                 // the file has been read, or tried
    static bool saving;                 // a write is in progress
    static ::game::SaveData saved_data; // the in-memory record

    static void LoadData();
    static void SaveData();
    static std::string GetLastSave();
    static bool HasLoad(const std::string& save_name);
    static std::shared_ptr<PlayerData> Load(const std::string& save_name);
    static void Save(const std::string& save_name, std::shared_ptr<PlayerData> player);
    static void Delete(const std::string& save_name);
    static bool IsSaving() { return saving; }

    static std::filesystem::path FilePath();

    // Forgets the record and every flag, as a new process starts: for tests,
    // and tools that open more than one file.
    static void Reset();

private:
    static bool unreadable_; // the file on disk failed to load and is still there
};

} // namespace game
