#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What an output flag (--screenshot, --record) may write to. A player's
// profile is one mistyped path away from any of them, so a file of the data
// folder is never written over, and any other file that is there already
// only when the game wrote it (a picture or a recording of its own) or the
// player said --overwrite.
class OutputFile {
public:
    enum class Kind { Picture, Recording };

    struct Request {
        std::string_view flag; // for messages: "--screenshot"
        std::string path;
        Kind kind;
    };

    // Why none of `outputs` may be written, naming the flag and the file; or
    // nothing when all may. `inputs` are files the run reads (--input).
    static std::optional<std::string> Refusal(const std::vector<Request>& outputs,
                                              const std::filesystem::path& data_folder,
                                              const std::vector<std::string>& inputs,
                                              bool overwrite);

    // The file begins as the game writes that kind of output.
    static bool WrittenByGame(const std::filesystem::path& path, Kind kind);
};
