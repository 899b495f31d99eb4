/*
 * Supplies the two identity strings of a run: the linked-in build id and a hash over a directory
 * tree. Content gathers relative paths, sorts them, then feeds each name and its bytes into one
 * running Digest.
 */
#include "BuildStamp.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern const char* const kGetawayBuildId;

namespace {

// 64-bit FNV-1a: not for security, only to tell two trees of files apart.
struct Digest {
    uint64_t value = 14695981039346656037ull;
    // The state carries over between calls, so adding "ab" then "c" equals adding "abc". Callers
    // must add their own separators.
    void Add(const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            value ^= static_cast<uint8_t>(data[i]);
            value *= 1099511628211ull;
        }
    }
};

} // namespace

std::string BuildStamp::Build() {
    return kGetawayBuildId;
}

std::string BuildStamp::Content(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(std::filesystem::relative(it->path(), root, ec));
        }
    }
    // The directory's own order is the file system's; the digest must not be.
    std::sort(files.begin(), files.end());
    Digest digest;
    for (const auto& relative : files) {
        const std::string name = relative.generic_string();
        // The extra byte is the string's terminating zero, which marks where the name ends and the
        // bytes begin. generic_string gives forward slashes on each platform, so the names hash
        // alike.
        digest.Add(name.data(), name.size() + 1);
        std::ifstream in(root / relative, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        digest.Add(bytes.data(), bytes.size());
        digest.Add("", 1);
    }
    char text[24];
    // Zero padding keeps the text at 16 digits even when the value has leading zeros.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest.value));
    return text;
}
