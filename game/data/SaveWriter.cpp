/*
 * Passes save jobs from callers to one worker thread through a single slot guarded by `mutex_`.
 * Queue fills the slot and wakes Run, which empties it, writes with the lock released and leaves
 * the result for TakeOutcome. Finish sleeps on `idle_` until the slot is empty and no write is
 * under way.
 */
#include "game/data/SaveWriter.h"

#include <utility>

namespace game {

// The thread starts here and may enter Run at once; `thread_` is declared last so that the other
// members exist by then.
SaveWriter::SaveWriter(Write write) : write_(std::move(write)), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

uint64_t SaveWriter::Queue(std::filesystem::path path, std::vector<uint8_t> bytes) {
    uint64_t write = 0;
    {
        std::lock_guard lock(mutex_);
        write = ++queued_;
        // If 2 and 3 are queued while 1 is being written, 3 overwrites 2, and number 2 never gets
        // an outcome.
        pending_ = Job{write, std::move(path), std::move(bytes)};
    }
    wake_.notify_all();
    return write;
}

bool SaveWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return writing_ || pending_.has_value();
}

std::optional<SaveWriter::Outcome> SaveWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

void SaveWriter::Finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !writing_ && !pending_; });
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Whatever was asked for before stopping still goes to disk.
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) {
            return;
        }
        Job job = std::move(*pending_);
        // A moved-from optional still holds a value, so without the reset the loop would take the
        // same job again.
        pending_.reset();
        // Set before the lock is released, so Busy and Finish never see a gap between waiting and
        // writing.
        writing_ = true;
        lock.unlock();
        Outcome done;
        done.write = job.write;
        done.ok = write_(job.path, job.bytes, &done.error, &done.error_number);
        lock.lock();
        writing_ = false;
        outcome_ = std::move(done);
        if (!pending_) {
            idle_.notify_all();
        }
    }
}

} // namespace game
