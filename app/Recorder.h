#pragma once

#include "InputScript.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

// Writes what is played into a recording (see InputScript): first what the
// run starts from, then, frame by frame, the actions the game was given and
// how long each frame lasted. Frames of one length with nothing done in them
// share a line, so a headless hour stays small.
class Recorder {
public:
    // How every recording begins, so that the game knows its own.
    static constexpr const char* kFirstLine = "# A recording of a game of getaway.";

    // Creates the file and writes the header; a message when it cannot.
    std::optional<std::string> Open(const std::string& path, const InputScript::Header& header);
    bool isOpen() const { return out_.is_open(); }

    // An action given to the game in the frame that starts at `now`.
    void Note(InputScript::Event e, double now);
    // The frame that started at `now` ran for `seconds`.
    void EndFrame(double now, float seconds);
    // Writes what is left; a message when the file did not take it all.
    std::optional<std::string> Close();

private:
    void FlushFrames();

    std::ofstream out_;
    std::string path_;
    InputScript::Event run_; // the frames not yet written, all of one length
    bool acted_ = false;     // something was noted since run_ began
    uint64_t frames_ = 0;    // every frame recorded
};
