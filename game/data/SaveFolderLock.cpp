/*
 * Opens a lock file, takes an exclusive system lock on it without waiting, clears leftover
 * temporaries and hands the open descriptor to an object whose destructor closes it.
 */
#include "game/data/SaveFolderLock.h"

#include "engine/services/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace game {

SaveFolderLock::~SaveFolderLock() {
    ::close(fd_); // closing lets the lock go
}

std::unique_ptr<SaveFolderLock> SaveFolderLock::Acquire(const std::filesystem::path& folder,
                                                        std::string* error,
                                                        const std::string& file) {
    // A separate file, because replacing the profile would leave a lock on the old file, not the
    // new one.
    const auto lock_path = folder / (file + ".lock");
    const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = "cannot open the lock file '" + lock_path.string() + "': " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept first, since close() may change errno.
        const int saved = errno;
        ::close(fd);
        *error = saved == EWOULDBLOCK
                     ? "another game (or the save tool) is using the data folder '" +
                           folder.string() + "'; close it first"
                     : "cannot lock '" + lock_path.string() + "': " + std::strerror(saved);
        return nullptr;
    }
    // Only after the lock is held: before that, a temporary could belong to a live writer.
    engine::RemoveStaleTemporaries(folder / file);
    for (const char* other : kOtherFiles) {
        engine::RemoveStaleTemporaries(folder / other);
    }
    return std::unique_ptr<SaveFolderLock>(new SaveFolderLock(fd));
}

} // namespace game
