/*
 * Keeps notification channels and scheduled reminders as JSON in the data folder, with a copy in
 * memory. The first Read loads the file into known_, and later reads answer from there. Each
 * change copies those contents, edits the copy, passes it to Write, which replaces both file and
 * memory, and then tells the watchers. A failed write is logged and marked in unsaved_, so Retry
 * can write the same contents again.
 */
#include "engine/services/StoredNotifications.h"

#include "engine/services/AtomicFile.h"
#include "engine/services/BoundedFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DebugLog.h"
#include "engine/services/OutsideText.h"
#include "engine/services/Services.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

namespace engine {

namespace {

using nlohmann::json;

json ChannelToJson(const NotificationChannel& c) {
    return json{{"id", c.id},
                {"name", c.name},
                {"description", c.description},
                {"importance", c.importance},
                {"can_bypass_dnd", c.can_bypass_dnd},
                {"can_show_badge", c.can_show_badge},
                {"enable_lights", c.enable_lights},
                {"enable_vibration", c.enable_vibration},
                {"lock_screen_visibility", c.lock_screen_visibility},
                {"vibration_pattern", c.vibration_pattern}};
}

// An absent key takes the default given here, but a key holding the wrong type throws, which makes
// Read drop the whole file.
NotificationChannel ChannelFromJson(const json& j) {
    NotificationChannel c;
    c.id = j.value("id", std::string());
    c.name = j.value("name", std::string());
    c.description = j.value("description", std::string());
    c.importance = j.value("importance", 0);
    c.can_bypass_dnd = j.value("can_bypass_dnd", false);
    c.can_show_badge = j.value("can_show_badge", false);
    c.enable_lights = j.value("enable_lights", false);
    c.enable_vibration = j.value("enable_vibration", false);
    c.lock_screen_visibility = j.value("lock_screen_visibility", 0);
    c.vibration_pattern = j.value("vibration_pattern", std::vector<int64_t>());
    return c;
}

json NotificationToJson(const LocalNotification& n) {
    // The readable time is for people; the ticks are what is read back.
    return json{{"channel", n.channel},
                {"title", n.title},
                {"text", n.text},
                {"fire_time", n.fire_time.ToIsoString()},
                {"fire_ticks", n.fire_time.ticks},
                {"fire_kind", static_cast<int>(n.fire_time.kind)}};
}

LocalNotification NotificationFromJson(const json& j) {
    LocalNotification n;
    n.channel = j.value("channel", std::string());
    n.title = j.value("title", std::string());
    n.text = j.value("text", std::string());
    n.fire_time.ticks = j.value("fire_ticks", int64_t{0});
    const int kind = j.value("fire_kind", static_cast<int>(DateTime::Local));
    // Only 0 to 2 may be cast to a Kind; a stored 7 or -1 becomes Local.
    n.fire_time.kind = kind >= 0 && kind <= 2 ? static_cast<DateTime::Kind>(kind) : DateTime::Local;
    return n;
}

} // namespace

std::filesystem::path StoredNotifications::FilePath() {
    return Services::DataFolder().Path() / kFileName;
}

StoredNotifications::Contents StoredNotifications::Read() const {
    if (known_) {
        return *known_;
    }
    // Filled in before the file is opened, so a missing or unreadable file is remembered as empty
    // too and not tried again. The reference points into known_, so what is added below lands in
    // memory directly.
    Contents& contents = known_.emplace();
    const auto path = FilePath();
    const BoundedFile::Result file = BoundedFile::Read(path, kMaxFileSize, "reminders file");
    if (!file.bytes) {
        // Having no file yet is normal and stays silent; other failures are logged.
        if (!file.missing) {
            Services::Log().Write("Notifications: ignoring " + OutsideText::Escaped(file.error));
        }
        return contents;
    }
    try {
        const json root = json::parse(*file.bytes);
        for (const auto& c : root.at("channels")) {
            contents.channels.push_back(ChannelFromJson(c));
        }
        for (const auto& n : root.at("scheduled")) {
            contents.scheduled.push_back(NotificationFromJson(n));
        }
    } catch (const std::exception& e) {
        // Only reminders live here; the next change writes a sound file over it.
        Services::Log().Write("Notifications: ignoring unreadable " + path.string() + ": " +
                              OutsideText::Escaped(e.what()));
        // Drops what was read before the error: two good channels followed by one bad reminder
        // leave no channels either.
        contents = Contents{};
    }
    return contents;
}

// Text that is not valid UTF-8 gets replacement characters in the file instead of making dump
// throw, while known_ keeps the original bytes.
void StoredNotifications::Write(const Contents& contents) const {
    // Both arrays are written even when empty, because Read fetches them with at(), which throws
    // on a missing key.
    json root{{"channels", json::array()}, {"scheduled", json::array()}};
    for (const auto& c : contents.channels) {
        root["channels"].push_back(ChannelToJson(c));
    }
    for (const auto& n : contents.scheduled) {
        root["scheduled"].push_back(NotificationToJson(n));
    }
    // Written aside, flushed and renamed over, so an interrupted write leaves
    // the old file rather than half of a new one.
    const std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    std::string error;
    if (!WriteFileAtomically(
            FilePath(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &error)) {
        Services::Log().Write("Notifications: " + error);
    }
    unsaved_ = !error.empty();
    known_ = contents;
}

// Without a failed write pending this returns true and leaves the disk alone.
bool StoredNotifications::Retry() {
    if (unsaved_ && known_) {
        const Contents contents = *known_;
        Write(contents);
    }
    return !unsaved_;
}

// Callers run this after Write, so a watcher that asks for Pending() already sees the change, even
// if the disk refused it.
void StoredNotifications::Tell(const std::string& line) const {
    for (const auto& watcher : watchers_) {
        watcher(line);
    }
}

void StoredNotifications::RegisterChannel(const NotificationChannel& channel) {
    Contents contents = Read();
    // An id is held once: registering it again replaces the old channel and moves it to the end.
    // Schedule has no such check, so equal reminders pile up.
    std::erase_if(contents.channels, [&](const auto& c) { return c.id == channel.id; });
    contents.channels.push_back(channel);
    Write(contents);
    Tell("channel " + channel.id + " \"" + channel.name + "\"");
}

void StoredNotifications::Schedule(const LocalNotification& notification) {
    Contents contents = Read();
    contents.scheduled.push_back(notification);
    Write(contents);
    Tell("scheduled " + notification.channel + " at " + notification.fire_time.ToIsoString() +
         " \"" + notification.title + "\"");
}

void StoredNotifications::CancelAll() {
    Contents contents = Read();
    // Counted before clearing, for the line told to watchers; with nothing scheduled the file is
    // still written and "cancelled 0" is told. Channels stay.
    const size_t count = contents.scheduled.size();
    contents.scheduled.clear();
    Write(contents);
    Tell("cancelled " + std::to_string(count));
}

std::vector<NotificationChannel> StoredNotifications::Channels() const {
    return Read().channels;
}

std::vector<LocalNotification> StoredNotifications::Pending() const {
    return Read().scheduled;
}

} // namespace engine
