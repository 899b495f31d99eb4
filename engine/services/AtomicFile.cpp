/*
 * Puts bytes on disk in two ways: by replacing a whole file through a temporary and a rename, or
 * by appending after cutting off an unfinished last line. Both send their bytes through WriteAll
 * and report failures through Failed, which reads errno, so any cleanup that runs in between saves
 * and restores errno. RemoveStaleTemporaries finds leftovers by the same name prefix the replacing
 * writer gives its temporaries.
 */
#include "engine/services/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

bool Failed(const std::string& what, const std::filesystem::path& p, std::string* error,
            int* error_number) {
    if (error_number) {
        *error_number = errno;
    }
    if (error) {
        *error = what + " " + p.string() + ": " + std::strerror(errno);
    }
    return false;
}

// Shared by the writer and the cleanup so their names agree: "save.json" gives "save.json.tmp",
// and the writer adds the process id and a number.
std::string TemporaryPrefix(const std::filesystem::path& path) {
    return path.filename().string() + ".tmp";
}

// write may take fewer bytes than asked: if 60 of 100 go, the next pass asks for the other 40. A
// signal's EINTR is retried; on false, errno still holds the reason.
bool WriteAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error, int* error_number) {
    static std::atomic<unsigned> counter{0};
    auto temp = path;
    temp.replace_filename(TemporaryPrefix(path) + "." + std::to_string(::getpid()) + "." +
                          std::to_string(counter++));
    // O_EXCL makes an existing name an error instead of opening another writer's file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Failed("cannot create", temp, error, error_number);
    }
    auto abandon = [&](const char* what) {
        const int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return Failed(what, temp, error, error_number);
    };
    if (!WriteAll(fd, reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
        return abandon("cannot write");
    }
    // The data must be on disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (::fsync(fd) != 0) {
        return abandon("cannot flush");
    }
    // Not sent through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Failed("cannot close", temp, error, error_number);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Failed("cannot replace", path, error, error_number);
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

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = TemporaryPrefix(path);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0 && it->is_regular_file(ec)) {
            std::filesystem::remove(it->path(), ec);
        }
    }
}

// Needs O_RDWR because the tail is read back, and O_APPEND so that writes land at the new end
// after a truncation.
bool AppendLinesWhole(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error) {
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Failed("cannot open", path, error, nullptr);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return Failed("cannot read", path, error, nullptr);
    }
    auto size = static_cast<off_t>(st.st_size);
    // Starting from a newline makes an empty file count as ending whole.
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n') {
        // A line left half written: keep only what ends in a newline.
        std::vector<char> text(static_cast<size_t>(size));
        if (::pread(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) {
            size_t keep = text.size();
            // "a\nb\nhal" has 7 bytes and keep stops at 4; with no newline at all it reaches 0 and
            // the file is emptied.
            while (keep > 0 && text[keep - 1] != '\n') {
                --keep;
            }
            // size is also the point a failed append is rolled back to, so it moves only if the
            // cut succeeded.
            if (::ftruncate(fd, static_cast<off_t>(keep)) == 0) {
                size = static_cast<off_t>(keep);
            }
        }
    }
    if (!WriteAll(fd, bytes.data(), bytes.size())) {
        const int saved = errno;
        if (::ftruncate(fd, size) != 0) {
            // Nothing more to do: the next append cuts the half line off.
        }
        ::close(fd);
        errno = saved;
        return Failed("cannot write", path, error, nullptr);
    }
    ::close(fd);
    return true;
}

} // namespace engine
