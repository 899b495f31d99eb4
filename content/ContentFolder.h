#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace content {

// Where the game's content (its design assets under assets/) is read from.
// A game copied elsewhere finds the content shipped beside it; a developer's
// build finds the source tree it was built from; --content names one outright.
class ContentFolder {
public:
    // The folder to use: `given` when it is not empty, else the first of
    // Candidates(program_dir) that holds content. A message saying where it
    // looked when there is none, or why `given` is not a content folder.
    static std::variant<std::filesystem::path, std::string>
    Find(const std::filesystem::path& given, const std::filesystem::path& program_dir);

    // Beside the program, the installed layout's share folder, then the
    // source tree the build came from.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& program_dir);

    // A content folder is one with an assets folder in it.
    static bool Holds(const std::filesystem::path& dir);

    // The folder RegisterAll reads from: the source tree until Use says otherwise.
    static void Use(std::filesystem::path dir);
    static const std::filesystem::path& Current();
};

} // namespace content
