#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a file from outside (a save file, a script, a recording) the way a
// hostile one cannot exploit: only a regular file (never a FIFO that would
// hang the read, nor a device that never ends), its size checked before a
// byte is read, and never more read than the limit, even from a file that
// grows meanwhile.
class BoundedFile {
public:
    struct Result {
        std::optional<std::string> bytes; // the whole file, when it could be read
        std::string error;                // else why not, naming the file
        bool missing = false;             // there is no such file
    };

    // `what` names the kind of file for messages ("save file", "input script").
    static Result Read(const std::filesystem::path& path, size_t limit, const std::string& what);
};

} // namespace engine
