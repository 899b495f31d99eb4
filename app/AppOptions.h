#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// How the game was asked to run, from its command line.
struct AppOptions {
    static constexpr const char* kDefaultScene = "Start";
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    std::string program = "getaway"; // how the game was started, for messages
    bool help = false;
    bool headless = false;
    std::optional<double> seconds;  // stop after this much game time
    std::optional<uint64_t> frames; // stop after this many frames
    std::optional<uint32_t> seed;
    std::string scene = kDefaultScene;
    bool scene_given = false;
    std::string level; // a level id: entered as the map enters it, instead of a scene
    std::string input_file;
    std::string screenshot_file;
    std::string data_dir;
    std::string record_file;               // write what is played here
    bool overwrite = false;                // output flags may replace any file but the data's
    std::optional<engine::DateTime> clock; // the wall clock at the start
    bool autoplay = false;                 // the bot plays
    std::string skill = "expert";          // how well: novice, casual, expert or idle
    bool skill_given = false;
    std::string content_dir; // empty: beside the program, else the source tree
    bool events = false;
    bool stats = false;
    bool vsync = true;
    int width = kDefaultWidth;
    int height = kDefaultHeight;

    // Either the options or a message saying what is wrong with the arguments
    // (which never include the program name).
    static std::variant<AppOptions, std::string> Parse(std::span<const std::string_view> args);
    static std::string Usage(std::string_view program);
};
