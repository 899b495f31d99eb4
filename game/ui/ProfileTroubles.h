#pragma once

#include <filesystem>
#include <string>

namespace game {

// What the game tells the player about his profile when it cannot keep it,
// and what it does with his answer (through TroublePanel): a profile that
// cannot be read, a data folder that cannot be written, and a quit that
// would leave progress unsaved. The front end asks; this decides.
class ProfileTroubles {
public:
    enum class Next { Play, Quit };

    // After the profile is first read: when it could not be, saves are held
    // (the file stays where it is) and the player is asked to start fresh
    // (the file is then kept aside) or to quit (it is left as it was).
    static void CheckProfile();
    // The data folder cannot be written (`why`, in the system's words): the
    // player may play on, knowing nothing will be kept, or quit.
    static void FolderUnwritable(const std::filesystem::path& folder, const std::string& why);
    // The player asks to quit: Quit when nothing would be lost (a last try
    // at a failed save first, waiting for writes under way), else the player
    // is asked and Play goes on until he answers. Asked again while a
    // trouble is up, it is his answer: quit.
    static Next Quitting();
    // Each frame: acts on the player's answer, if one came.
    static Next Follow();
    // Forgets every trouble, as a new process starts.
    static void Reset();

    static constexpr const char* kStartFresh = "Start fresh";
    static constexpr const char* kTryAgain = "Try again";
    static constexpr const char* kPlayOn = "Play anyway";
    static constexpr const char* kQuit = "Quit";
    static constexpr const char* kQuitAnyway = "Quit anyway";

private:
    enum class Kind { None, Unreadable, Unwritable, UnsavedQuit };
    static void AskBeforeQuit();
    static Next Answered(bool go_on);

    static Kind raised_;
};

} // namespace game
