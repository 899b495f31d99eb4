/*
 * Writes to `path` plus ".tmp", flushes that file, renames it over the target and then flushes the
 * folder, so the target's name never points at half-written content. Once the temporary file is
 * open, a failure up to and including the rename removes it and returns false through Failed,
 * which builds its text from errno.
 */
#include "game/data/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace game {

namespace {

bool Failed(const std::string& what, const std::filesystem::path& p, std::string* error) {
    if (error) {
        *error = what + " " + p.string() + ": " + std::strerror(errno);
    }
    return false;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error) {
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Failed("cannot create", temp, error);
    }
    // close and unlink may overwrite errno, so the first error is put back before Failed turns it
    // into text.
    auto abandon = [&](const char* what) {
        const int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return Failed(what, temp, error);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return abandon("cannot write");
        }
        // A write may take only part of the data: with 10 of 25 bytes done, the next pass offers
        // the 15 from offset 10.
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        return abandon("cannot flush");
    }
    // Not handled through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return Failed("cannot close", temp, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Failed("cannot replace", path, error);
    }
    // The new name must reach the disk too, or a power cut could bring the
    // old file back after the game believed the save done.
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace game
