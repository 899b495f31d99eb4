#pragma once

#include "game/data/PlayerData.h"
#include "game/data/SaveData.h"
#include "game/data/SaveWriter.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Keeps every saved profile in one file, "saved_data.gd", in the private data
// folder. The file is read at most once per process, on the first call that
// needs it; the record then stays in memory and each save rewrites the file.
//
// Unlike a plain rewrite in place, a save can never cost the player the
// profile already on disk: the file is replaced atomically, and a file that
// could not be read is moved aside to "saved_data.gd.unreadable" (or
// ".unreadable.2", ".3"... when earlier ones are kept there) before the first
// save puts a new one in its place.
//
// A save that fails (a full device, a folder that cannot be written, a
// profile grown past what the reader takes) leaves the file as it was and
// the record in memory as it is: SaveProblem() says why for the player, and
// the record goes to disk at the next save or RetrySave().
//
// The front end may have the files written on a thread of their own
// (WriteInBackground), so a save costs the frame only the encoding; the
// file on disk keeps the same guarantee, and a failed write is seen here on
// the main thread at the next question asked.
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
    // A write is under way (or, in the background, waiting for its turn).
    static bool IsSaving();

    // Why the last save failed, in the player's words; empty once a save
    // goes through.
    static const std::string& SaveProblem();
    // The record holds what the file does not: a save failed since.
    static bool HasUnsavedChanges();
    // Writes the record again when a save failed; true when the file now
    // holds it (in the background: unless its write is already known to
    // have failed).
    static bool RetrySave();

    // The file on disk could not be read: the first save will move it aside.
    static bool ProfileUnreadable();
    // Why it could not be read, as the log says it.
    static const std::string& LoadProblem();
    // Where the unreadable file will be kept once a save moves it aside.
    static std::filesystem::path AsideName();
    // While held, saves only mark the record as not on disk: nothing is
    // written or moved until the player has said how to go on. Letting go
    // writes what was held.
    static void HoldSaves(bool held);
    static bool SavesHeld();

    // Saves from now on reach the disk on a thread of their own; turning it
    // off first waits for every write asked for and takes in how they went.
    static void WriteInBackground(bool on);
    // Waits for the writes asked for so far and takes in how they went.
    static void FinishWrites();

    // The one step that puts bytes on disk for good: the file replaced whole
    // or not at all. Self-contained, so it may run away from the caller's
    // thread; false with `error` and the system's `error_number` on failure.
    static bool WriteDurably(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                             std::string* error, int* error_number);

    static std::filesystem::path FilePath();

    // Forgets the record and every flag, as a new process starts: for tests,
    // and tools that open more than one file.
    static void Reset();

private:
    static void Failed(const std::string& log, std::string problem);
    // Takes in the outcome of background writes finished since last asked.
    static void Collect();

    static bool unreadable_; // the file on disk failed to load and is still there
    static bool unsaved_;
    static bool held_;
    static std::string problem_;
    static std::string load_problem_;
    static std::unique_ptr<SaveWriter> writer_;
    static uint64_t last_queued_;  // the newest write handed to writer_
    static uint64_t failed_after_; // writes up to this one predate a failed save
};

} // namespace game
