/*
 * Checks that reminders and channels kept by StoredNotifications survive on disk, through a new
 * instance, a damaged file and a failed write. ScopedTestServices comes first in each test because
 * it supplies the data folder and the log the tests use, and it has to outlive the service.
 */
#include "engine/services/StoredNotifications.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace engine;

TEST(StoredNotificationsTest, RemindersOutliveTheServiceAndCancellingClearsThemAll) {
    ScopedTestServices services;
    const DateTime due = DateTime::FromCivil(2026, 6, 1, 8, 30, 0);
    {
        StoredNotifications device;
        NotificationChannel channel;
        channel.id = "zorbel";
        channel.name = "Default Channel";
        device.RegisterChannel(channel);
        channel.name = "Renamed";
        // Registering the same id again replaces the channel, so one is left and it has the new
        // name.
        device.RegisterChannel(channel);
        device.Schedule({"zorbel", "Title", "Text", due});
        device.Schedule({"zorbel", "Second", "Text", due.AddSeconds(60)});
    }
    StoredNotifications later; // a later launch
    ASSERT_EQ(later.Channels().size(), 1u);
    EXPECT_EQ(later.Channels()[0].name, "Renamed");
    const auto pending = later.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0], (LocalNotification{"zorbel", "Title", "Text", due}));
    // Cancelling drops the reminders but keeps the channels.
    later.CancelAll();
    EXPECT_TRUE(later.Pending().empty());
    EXPECT_EQ(later.Channels().size(), 1u);
}

TEST(StoredNotificationsTest, AnUnreadableFileIsReportedAndReplacedByTheNextChange) {
    ScopedTestServices services;
    std::ofstream(StoredNotifications::FilePath()) << "{ not json";
    StoredNotifications device;
    EXPECT_TRUE(device.Pending().empty());
    ASSERT_FALSE(services.log.lines.empty());
    EXPECT_NE(services.log.lines[0].find("unreadable"), std::string::npos);
    device.Schedule({"zorbel", "Title", "Text", DateTime::FromCivil(2026, 6, 1)});
    EXPECT_EQ(device.Pending().size(), 1u);
}

// A write that fails keeps every change in memory, where the next change
// starts from, and a retry once the fault is gone puts them all on disk.
TEST(StoredNotificationsTest, AFailedWriteIsKeptAndRetried) {
    ScopedTestServices services;
    const DateTime due = DateTime::FromCivil(2026, 6, 1, 8, 30, 0);
    StoredNotifications device;
    device.Schedule({"zorbel", "Before", "Text", due});

    const auto folder = services.data_folder.Path();
    const auto away = folder.string() + ".away";
    // With the folder moved aside and a plain file in its place, nothing can be written under that
    // path.
    std::filesystem::rename(folder, away);
    std::ofstream(folder) << "a file where the folder was";
    device.Schedule({"zorbel", "During", "Text", due});
    device.Schedule({"zorbel", "Again", "Text", due});
    EXPECT_TRUE(device.HasUnsavedChanges());
    EXPECT_EQ(device.Pending().size(), 3u) << "the failed changes are not lost";
    // The blocking file is still there, so this retry has to fail and keep the changes waiting.
    EXPECT_FALSE(device.Retry());

    // The file must go first, since a folder cannot be renamed onto a plain file.
    std::filesystem::remove(folder);
    std::filesystem::rename(away, folder);
    EXPECT_TRUE(device.Retry());
    EXPECT_FALSE(device.HasUnsavedChanges());
    // A new instance has only the disk to read from, so this shows what was written and not what
    // the first one remembers.
    const auto on_disk = StoredNotifications().Pending();
    ASSERT_EQ(on_disk.size(), 3u);
    EXPECT_EQ(on_disk[2].title, "Again");
}

} // namespace
