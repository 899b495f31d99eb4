/*
 * Writes a recording as lines of text: the header in Open, then actions and runs of equal frames
 * in the order they happened, and a closing count. Frames gather in run_ and reach the file only
 * when something ends the run, so whatever writes a later line calls FlushFrames first. An action
 * must be noted before the EndFrame of its own frame.
 */
#include "Recorder.h"

#include "Base64.h"
#include "GameClock.h"

std::optional<std::string> Recorder::Open(const std::string& path,
                                          const InputScript::Header& header) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        return "cannot write the recording '" + path + "'";
    }
    path_ = path;
    frames_ = 0;
    out_ << kFirstLine << " Replay it with\n"
         << "#   getaway --headless --input THIS_FILE --data-dir EMPTY_FOLDER --events\n"
         << "# (or in a window, without --headless). The lines below name the build and\n"
         << "# content it was made with, its seed, the wall clock at its start, its first\n"
         << "# scene (or level) and the data folder's files it started from; then every\n"
         << "# action, each before the frame it was played in, and the frames' lengths.\n";
    out_ << "build " << header.build << "\n";
    out_ << "content " << header.content << "\n";
    if (header.seed) {
        out_ << "seed " << *header.seed << "\n";
    }
    if (header.clock) {
        out_ << "clock " << GameClock::Format(*header.clock) << "\n";
    }
    out_ << "scene " << header.scene << "\n";
    if (!header.level.empty()) {
        out_ << "level " << header.level << "\n";
    }
    for (const auto& [name, bytes] : header.files) {
        // A file without bytes is "-" and an empty one ".", since empty Base64 would leave the
        // field blank.
        out_ << "file " << name << " "
             << (!bytes           ? "-"
                 : bytes->empty() ? "."
                                  : Base64::Encode(*bytes))
             << "\n";
    }
    return std::nullopt;
}

void Recorder::Note(InputScript::Event e, double now) {
    if (!out_.is_open()) {
        return;
    }
    // The frames held so far came before this action, so their line must too.
    FlushFrames();
    acted_ = true;
    e.time = now;
    out_ << InputScript::Format(e) << "\n";
}

void Recorder::EndFrame(double now, float seconds) {
    if (!out_.is_open()) {
        return;
    }
    ++frames_;
    // The lengths must match exactly, so sharing a line loses nothing. Three frames of 0.5 s, an
    // action, then another such frame give a run of 3, the action and a run of 1.
    if (run_.frames > 0 && !acted_ && run_.frame_seconds == seconds) {
        ++run_.frames;
        return;
    }
    FlushFrames();
    acted_ = false;
    run_.action = InputScript::Action::Frames;
    run_.time = now;
    run_.frames = 1;
    run_.frame_seconds = seconds;
}

void Recorder::FlushFrames() {
    if (run_.frames > 0) {
        out_ << InputScript::Format(run_) << "\n";
        // Marks the run as written, so a second action in the same frame does not repeat it.
        run_.frames = 0;
    }
}

std::optional<std::string> Recorder::Close() {
    if (!out_.is_open()) {
        return std::nullopt;
    }
    FlushFrames();
    // The last line: a replay tells a whole recording from one cut short.
    out_ << "end " << frames_ << "\n";
    out_.flush();
    // Read after the flush, so that errors in writing buffered text count.
    const bool good = out_.good();
    out_.close();
    if (!good) {
        return "could not write all of the recording '" + path_ + "'";
    }
    return std::nullopt;
}
