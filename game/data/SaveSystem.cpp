/*
 * Keeps the saved profile in memory as one static record, reads it from disk on first need and
 * rewrites the file after each edit. Save and Delete load first, change the record and end in
 * SaveData, which encodes it and either writes at once or queues the bytes on a SaveWriter.
 * Background results come back only through Collect, which IsSaving, SaveProblem and
 * HasUnsavedChanges run before they answer. The static state has no lock, so callers must stay on
 * one thread.
 */
#include "game/data/SaveSystem.h"

#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Services.h"
#include "game/data/SaveFileReader.h"
#include "game/data/SaveFileWriter.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace game {

bool SaveSystem::loaded = false;
bool SaveSystem::saving = false;
::game::SaveData SaveSystem::saved_data;
// Set by a failed load and cleared once the file is out of the way, so it is moved aside at most
// once per load.
bool SaveSystem::unreadable_ = false;
bool SaveSystem::unsaved_ = false;
bool SaveSystem::held_ = false;
std::string SaveSystem::problem_;
std::string SaveSystem::load_problem_;
std::unique_ptr<SaveWriter> SaveSystem::writer_;
uint64_t SaveSystem::last_queued_ = 0;
// Zero matches no write, since the writer numbers from 1.
uint64_t SaveSystem::failed_after_ = 0;

namespace {

void LogLoadError(const std::string& text, std::string* kept) {
    engine::Services::Log().Write("Error Loading Data " + text);
    *kept = text;
}

// A file written by someone else may lack the map of slots; the store treats
// it as empty and puts one in before storing anything.
SaveSlots& Slots() {
    auto& games = SaveSystem::saved_data.saved_games;
    if (!games) {
        games.emplace();
    }
    return *games;
}

// What the player is told, by the system's reason.
std::string ProblemFor(int error_number) {
    // Codes not listed get the last wording, as does the io_error that SaveData makes up when no
    // aside name can be found.
    switch (error_number) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return "the device is full";
    case EROFS:
    case EACCES:
    case EPERM:
    case ENOTDIR:
    case ENOENT:
        return "the game's data folder cannot be written";
    default:
        return "the device refused to write it";
    }
}

// The first name beside the profile that no kept file holds.
std::filesystem::path FreeAsideName(const std::filesystem::path& folder) {
    std::filesystem::path aside = folder / SaveSystem::kUnreadableName;
    std::error_code ec;
    // A failed check also returns false, so `ec` is tested too and yields an empty path rather
    // than a name that may be taken. With the plain name and ".2" both taken, the loop returns
    // ".3".
    for (int n = 2; std::filesystem::exists(aside, ec) || ec; ++n) {
        if (ec) {
            return {};
        }
        aside = folder / (std::string(SaveSystem::kUnreadableName) + "." + std::to_string(n));
    }
    return aside;
}

} // namespace

std::filesystem::path SaveSystem::FilePath() {
    return engine::Services::DataFolder().Path() / kFileName;
}

void SaveSystem::LoadData() {
    if (loaded) {
        return;
    }
    // Set before reading, so a failed load is not tried again: later calls work on the empty
    // record.
    loaded = true;
    const auto path = FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return; // a first run: no error, the store starts empty
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        unreadable_ = true;
        LogLoadError("IOError: cannot read " + path.string() + ": " + ec.message(), &load_problem_);
        return;
    }
    if (size > SaveFileReader::kMaxFileSize) {
        unreadable_ = true;
        LogLoadError("SaveFileError: the file is " + std::to_string(size) +
                         " bytes, more than any save file holds, at byte 0 (" + path.string() + ")",
                     &load_problem_);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // A zero-length file passes this read and is left to the reader to judge; one that has shrunk
    // since its size was taken fails here.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()))) {
        unreadable_ = true;
        LogLoadError("IOError: cannot read " + path.string(), &load_problem_);
        return;
    }
    SaveFileError error;
    auto data = SaveFileReader::Read(bytes, &error);
    if (!data) {
        unreadable_ = true;
        LogLoadError(error.Text() + " (" + path.string() + ")", &load_problem_);
        return;
    }
    saved_data = std::move(*data);
}

// Also runs on the SaveWriter's thread, so it must not touch the static state; failures travel out
// through the two pointers.
bool SaveSystem::WriteDurably(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                              std::string* error, int* error_number) {
    return engine::WriteFileAtomically(path, bytes, error, error_number);
}

void SaveSystem::Failed(const std::string& log, std::string problem) {
    engine::Services::Log().Write("Error Saving Data " + log);
    unsaved_ = true;
    problem_ = std::move(problem);
    // A write still under way holds an older record: its success must not
    // pass for this one's.
    failed_after_ = last_queued_;
}

void SaveSystem::Collect() {
    if (!writer_) {
        return;
    }
    if (auto outcome = writer_->TakeOutcome()) {
        // Say write 3 is under way when the next save cannot be encoded: Failed sets failed_after_
        // to 3. Write 3 then succeeds, but 3 <= 3, so the problem stands until write 4 succeeds.
        if (outcome->ok && outcome->write <= failed_after_) {
            return; // the record has changed since, and that save failed
        }
        if (outcome->ok) {
            unsaved_ = false;
            problem_.clear();
        } else {
            // Failed moves failed_after_ up to last_queued_, so it is set back afterwards. If
            // write 3 fails while 4 waits, it goes from 4 to 3, and the success of 4 can still
            // clear the problem.
            Failed("IOError: " + outcome->error, ProblemFor(outcome->error_number));
            // Writes asked for after this one hold a newer record: theirs count.
            failed_after_ = outcome->write;
        }
    }
}

void SaveSystem::WriteInBackground(bool on) {
    if (on && !writer_) {
        writer_ = std::make_unique<SaveWriter>(&SaveSystem::WriteDurably);
    } else if (!on && writer_) {
        // Outcomes are collected before the writer goes, or a late failure would be lost and never
        // retried. The counters restart because a new writer counts from 1: an old failed_after_
        // of 5 would hide its first five successes. With writer_ gone, the retry writes directly
        // on this thread.
        FinishWrites();
        writer_.reset();
        last_queued_ = 0;
        failed_after_ = 0;
        // The run is ending: a save that failed gets one last try, here.
        RetrySave();
    }
}

void SaveSystem::FinishWrites() {
    if (writer_) {
        writer_->Finish();
        Collect();
    }
}

bool SaveSystem::IsSaving() {
    Collect();
    return saving || (writer_ && writer_->Busy());
}

const std::string& SaveSystem::SaveProblem() {
    Collect();
    return problem_;
}

bool SaveSystem::HasUnsavedChanges() {
    Collect();
    return unsaved_;
}

void SaveSystem::SaveData() {
    // Without a load first, the empty record would replace the profile on disk.
    if (!loaded) {
        return;
    }
    if (held_) {
        unsaved_ = true;
        return;
    }
    saving = true;
    const auto path = FilePath();
    if (unreadable_) {
        // Keep what the player had: someone may yet recover it.
        std::error_code ec;
        const auto aside = FreeAsideName(path.parent_path());
        if (aside.empty()) {
            ec = std::make_error_code(std::errc::io_error);
        } else if (std::filesystem::exists(path, ec)) {
            std::filesystem::rename(path, aside, ec);
        }
        if (ec) {
            Failed("IOError: cannot move the unreadable " + path.string() +
                       " aside: " + ec.message(),
                   ProblemFor(ec.value()));
            saving = false;
            return;
        }
        unreadable_ = false;
    }
    std::string why;
    std::string detail;
    auto written = SaveFileWriter::WriteReadable(saved_data, &why, &detail);
    std::string error;
    int error_number = 0;
    if (!written) {
        // The game would refuse this file at the next start: the old one stays.
        Failed("SaveFileError: " + detail, why);
    } else if (writer_) {
        // Earlier outcomes first, so the newest write's is the one that stands.
        Collect();
        last_queued_ = writer_->Queue(path, std::move(*written));
    } else if (!WriteDurably(path, *written, &error, &error_number)) {
        Failed("IOError: " + error, ProblemFor(error_number));
    } else {
        unsaved_ = false;
        problem_.clear();
    }
    saving = false;
}

bool SaveSystem::ProfileUnreadable() {
    LoadData();
    return unreadable_;
}

// Does not load by itself, so it is empty until some other call has tried the file.
const std::string& SaveSystem::LoadProblem() {
    return load_problem_;
}

// Worked out afresh each time: after the move it gives the next free name, so ask before the first
// save. It is empty when the folder cannot be checked.
std::filesystem::path SaveSystem::AsideName() {
    return FreeAsideName(FilePath().parent_path());
}

void SaveSystem::HoldSaves(bool held) {
    if (held_ == held) {
        return;
    }
    held_ = held;
    if (!held_ && unsaved_ && problem_.empty()) {
        SaveData();
    }
}

bool SaveSystem::SavesHeld() {
    return held_;
}

bool SaveSystem::RetrySave() {
    Collect();
    if (unsaved_) {
        SaveData();
    }
    return !unsaved_;
}

std::string SaveSystem::GetLastSave() {
    LoadData();
    return saved_data.last_save.value_or(std::string());
}

bool SaveSystem::HasLoad(const std::string& save_name) {
    LoadData();
    return saved_data.saved_games && saved_data.saved_games->Contains(save_name);
}

std::shared_ptr<PlayerData> SaveSystem::Load(const std::string& save_name) {
    LoadData();
    if (!saved_data.saved_games) {
        return nullptr;
    }
    const auto* p = saved_data.saved_games->Find(save_name);
    return p ? *p : nullptr;
}

void SaveSystem::Save(const std::string& save_name, std::shared_ptr<PlayerData> player) {
    // The load must come before the edit: a later one would replace the record with the file's and
    // lose this player.
    LoadData();
    if (save_name.empty()) {
        return;
    }
    Slots().Set(save_name, std::move(player));
    saved_data.last_save = save_name;
    SaveData();
}

void SaveSystem::Delete(const std::string& save_name) {
    LoadData();
    if (save_name.empty()) {
        return;
    }
    Slots().Remove(save_name);
    // Cleared whichever slot was deleted, so GetLastSave returns an empty name until the next
    // Save.
    saved_data.last_save = std::string();
    SaveData();
}

// Unlike turning background writing off, this retries nothing: a record whose save failed is
// dropped, and the outcomes of writes still queued are not taken in.
void SaveSystem::Reset() {
    // Writes asked for still land, in the folder they were meant for.
    writer_.reset();
    last_queued_ = 0;
    failed_after_ = 0;
    loaded = false;
    saving = false;
    unreadable_ = false;
    unsaved_ = false;
    held_ = false;
    problem_.clear();
    load_problem_.clear();
    saved_data = ::game::SaveData();
}

} // namespace game
