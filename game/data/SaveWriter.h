#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace game {

// Puts save files on disk on a thread of its own, so the flushes a durable
// write needs (milliseconds here, far more on a phone's storage) never stall a
// frame. One write at a time, in the order asked; a write asked for while
// another waits replaces it, since only the newest profile matters. Each write
// is the same atomic replacement the main thread would make, so the file on
// disk is, at every moment, a whole profile: the previous one until the new
// one is durable.
class SaveWriter {
public:
    struct Outcome {
        uint64_t write = 0; // the number Queue gave it
        bool ok = true;
        std::string error; // why it failed
        int error_number = 0;
    };
    // How a file is replaced: bytes to path, durably, or false with the reason.
    using Write = std::function<bool(const std::filesystem::path&, const std::vector<uint8_t>&,
                                     std::string*, int*)>;

    explicit SaveWriter(Write write);
    // Waits for the writes already asked for.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Numbers the writes 1, 2, 3... in the order asked.
    uint64_t Queue(std::filesystem::path path, std::vector<uint8_t> bytes);
    // A write is waiting or under way.
    bool Busy() const;
    // The outcome of the newest write finished since the last call, if any.
    std::optional<Outcome> TakeOutcome();
    // Returns once every write asked for is on disk or has failed.
    void Finish();

private:
    struct Job {
        uint64_t write = 0;
        std::filesystem::path path;
        std::vector<uint8_t> bytes;
    };
    void Run();

    Write write_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    uint64_t queued_ = 0;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<Outcome> outcome_;
    std::thread thread_;
};

} // namespace game
