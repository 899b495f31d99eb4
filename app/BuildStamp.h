#pragma once

#include <filesystem>
#include <string>

// What a recording names so that its replay can tell whether it runs the same
// game: the build (its commit) and the design content it read.
class BuildStamp {
public:
    static std::string Build();
    // A digest of every file under `root`, by path and bytes; the same files
    // give the same digest wherever they sit.
    static std::string Content(const std::filesystem::path& root);
};
