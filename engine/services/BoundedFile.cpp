/*
 * Opens the path first and then judges the open descriptor, so the checks and the read concern the
 * same file even if the path is replaced meanwhile. The buffer starts at the reported size and
 * grows while data keeps coming. Failures return early with `error` set and `bytes` unset, whereas
 * an empty file yields an empty string.
 */
#include "engine/services/BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

BoundedFile::Result BoundedFile::Read(const std::filesystem::path& path, size_t limit,
                                      const std::string& what) {
    Result r;
    const std::string name = path.string();
    // Without blocking: opening a FIFO for reading would wait for a writer.
    Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) {
        r.missing = errno == ENOENT;
        r.error = r.missing ? name + " does not exist"
                            : "cannot read the " + what + " " + name + ": " + std::strerror(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) {
        r.error = "cannot read the " + what + " " + name + ": " + std::strerror(errno);
        return r;
    }
    // Opening a folder read-only succeeds, so it has to be caught here.
    if (S_ISDIR(st.st_mode)) {
        r.error = name + " is a folder, not a file";
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.error = name + " is not a regular file (a pipe or a device?); it was not read";
        return r;
    }
    const auto too_big = [&](const std::string& size) {
        r.error = name + " is " + size + " bytes, more than any " + what + " holds (" +
                  std::to_string(limit) + "); it was not read";
        return r;
    };
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        return too_big(std::to_string(st.st_size));
    }
    // The size said is a hint: read to the end, but never past the limit.
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > limit) {
                return too_big("more than " + std::to_string(limit));
            }
            // One byte past the limit is enough to prove a file too long. With a limit of 10000
            // and a full buffer of 10000, this grows it to 10001: the next read either reports the
            // end or fills that byte, and the check above refuses the file.
            bytes.resize(std::min(limit + 1, bytes.size() + 4096));
        }
        const ssize_t n = ::read(f.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            r.error = "cannot read the " + what + " " + name + ": " + std::strerror(errno);
            return r;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    // Drops the spare room, or the zeros left when the file shrank.
    bytes.resize(got);
    r.bytes = std::move(bytes);
    return r;
}

} // namespace engine
