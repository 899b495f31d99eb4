/*
 * Makes each folder in the constructor, not at the first Path() call; the temporary one is deleted
 * again by its destructor.
 */
#include "engine/services/DataFolder.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace engine {

FixedDataFolder::FixedDataFolder(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
}

TempDataFolder::TempDataFolder() {
    static std::atomic<unsigned> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ =
            base / ("getaway-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // True only when this call made the folder, so a name that already exists is passed over
        // for the next number.
        if (std::filesystem::create_directory(path_, ec)) {
            return;
        }
    }
}

TempDataFolder::~TempDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace engine
