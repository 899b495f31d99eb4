#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace game {

// Holds a data folder for one writer at a time: a lock file beside the
// profile ("saved_data.gd.lock"), locked by the system for as long as this
// object lives, and let go by the system when the process ends however it
// ends, so a killed game never leaves the folder locked. A second game (or
// the save tool writing the same profile) is refused while one holds it.
//
// Taking the lock also clears the temporaries that killed writers left
// beside the profile and the folder's other files: no one else is writing.
class SaveFolderLock {
public:
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // Locks the folder for writes of `file` (the profile, unless another file
    // name is given), or says in `error` why not.
    static std::unique_ptr<SaveFolderLock> Acquire(const std::filesystem::path& folder,
                                                   std::string* error,
                                                   const std::string& file = "saved_data.gd");

    // The files of the data folder other than the profile that are written
    // whole, whose temporaries are cleared too.
    static constexpr const char* kOtherFiles[] = {"notifications.json", "ability_picks.json"};

private:
    explicit SaveFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace game
