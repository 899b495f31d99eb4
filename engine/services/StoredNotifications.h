#pragma once

#include "engine/services/NotificationService.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The desktop's notification service. A desktop is not a phone, so nothing is
// ever shown; but the channels and the scheduled reminders are kept in
// "notifications.json" in the private data folder, as a phone keeps them across
// launches, so that what the game scheduled can be inspected after it quits.
// Watchers (the front end's --events) hear a line for each change.
class StoredNotifications final : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    // What the file holds now; empty when there is no file.
    std::vector<NotificationChannel> Channels() const;
    std::vector<LocalNotification> Pending() const;

    void OnEvent(std::function<void(const std::string&)> watcher) {
        watchers_.push_back(std::move(watcher));
    }

    // In the data folder installed now.
    static std::filesystem::path FilePath();
    // The file is read at most this far: reminders take a few hundred bytes.
    static constexpr size_t kMaxFileSize = 1u << 20;

    // A write that failed (a full device, a folder that cannot be written)
    // keeps what was asked in memory, where every later change starts from;
    // it is written at the next change or Retry().
    bool HasUnsavedChanges() const { return unsaved_; }
    // Writes what a failed write left in memory; true when the file holds it.
    bool Retry();

private:
    struct Contents {
        std::vector<NotificationChannel> channels;
        std::vector<LocalNotification> scheduled;
    };
    Contents Read() const;
    void Write(const Contents& contents) const;
    void Tell(const std::string& line) const;

    std::vector<std::function<void(const std::string&)>> watchers_;
    // What the file holds, or would had the last write gone through: this
    // game is the folder's only writer while it runs.
    mutable std::optional<Contents> known_;
    mutable bool unsaved_ = false;
};

} // namespace engine
