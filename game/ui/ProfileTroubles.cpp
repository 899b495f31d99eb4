/*
 * Puts profile troubles to the player and turns the answer into play on or quit. Each question
 * records its kind in raised_ and goes up through TroublePanel; Follow later takes the answer, and
 * Answered reads raised_ to know which question it belongs to. The state is static, so one trouble
 * is remembered at a time for the whole process.
 */
#include "game/ui/ProfileTroubles.h"

#include "game/data/SaveSystem.h"
#include "game/ui/TroublePanel.h"

namespace game {

ProfileTroubles::Kind ProfileTroubles::raised_ = ProfileTroubles::Kind::None;

void ProfileTroubles::CheckProfile() {
    if (!SaveSystem::ProfileUnreadable()) {
        return;
    }
    const std::filesystem::path file = SaveSystem::FilePath();
    const std::filesystem::path aside = SaveSystem::AsideName();
    // Held before the question goes up, so that no save replaces the unreadable file while the
    // player decides. Answered lifts the hold on a fresh start.
    SaveSystem::HoldSaves(true);
    raised_ = Kind::Unreadable;
    TroublePanel::Raise(
        {"Your progress could not be read",
         "The file that holds your progress, " + file.string() +
             ", is damaged or is not a profile of this game, so it cannot be loaded.\n\n"
             "Start fresh, and it is kept as " +
             aside.filename().string() +
             " in the same folder, for support to look at. Quit, and it stays as it is.",
         kStartFresh, kQuit});
}

void ProfileTroubles::FolderUnwritable(const std::filesystem::path& folder,
                                       const std::string& why) {
    raised_ = Kind::Unwritable;
    TroublePanel::Raise({"Your progress cannot be saved",
                         "The game's data folder, " + folder.string() + ", cannot be written (" +
                             why +
                             "). You can play, but nothing you win or buy will be kept.\n\n"
                             "Any profile already there is left as it is.",
                         kPlayOn, kQuit});
}

void ProfileTroubles::AskBeforeQuit() {
    raised_ = Kind::UnsavedQuit;
    TroublePanel::Raise({"Your progress is not saved",
                         "The game could not save your progress: " + SaveSystem::SaveProblem() +
                             ". If you quit now, what you did since the last save is lost.\n\n"
                             "Make room on the device or let the game write its folder, "
                             "then try again.",
                         kTryAgain, kQuitAnyway});
}

ProfileTroubles::Next ProfileTroubles::Quitting() {
    // A quit during a question counts as its Quit answer and is followed at once, not on the next
    // frame.
    if (TroublePanel::Raised()) {
        TroublePanel::Answered(TroublePanel::Answer::Quit);
        return Follow();
    }
    SaveSystem::FinishWrites();
    // Writes under way are finished first, since only then is it known whether changes remain.
    // Held saves skip both the retry and the question, so the quit goes straight through.
    if (SaveSystem::HasUnsavedChanges() && !SaveSystem::SavesHeld()) {
        SaveSystem::RetrySave();
        SaveSystem::FinishWrites();
    }
    if (SaveSystem::HasUnsavedChanges() && !SaveSystem::SavesHeld() &&
        raised_ != Kind::Unwritable) {
        AskBeforeQuit();
        return Next::Play;
    }
    return Next::Quit;
}

ProfileTroubles::Next ProfileTroubles::Follow() {
    switch (TroublePanel::TakeAnswer()) {
    case TroublePanel::Answer::GoOn:
        return Answered(true);
    case TroublePanel::Answer::Quit:
        return Answered(false);
    case TroublePanel::Answer::None:
        break;
    }
    return Next::Play;
}

ProfileTroubles::Next ProfileTroubles::Answered(bool go_on) {
    // Copied and cleared before the switch because a branch may set raised_ again: playing on
    // restores Unwritable, and a failed second try raises UnsavedQuit. Clearing it afterwards
    // would wipe those out.
    const Kind kind = raised_;
    raised_ = Kind::None;
    switch (kind) {
    case Kind::Unreadable:
        if (!go_on) {
            // Nothing of this session may reach the disk: the file stays as
            // it was for the next start, or for support.
            SaveSystem::Reset();
            SaveSystem::loaded = true;
            SaveSystem::HoldSaves(true);
            return Next::Quit;
        }
        // The choice stands from now on: the file goes aside at once, and
        // the next start is a fresh one even if nothing is saved before it.
        SaveSystem::HoldSaves(false);
        SaveSystem::SaveData();
        return Next::Play;
    case Kind::Unwritable:
        if (go_on) {
            raised_ = Kind::Unwritable; // remembered: quitting asks no more
            return Next::Play;
        }
        return Next::Quit;
    case Kind::UnsavedQuit:
        if (!go_on) {
            return Next::Quit;
        }
        // Trying again runs the whole quit once more: if the retried save leaves nothing unsaved
        // the result is Quit, otherwise the question is raised anew and the result is Play.
        return Quitting();
    case Kind::None:
        break;
    }
    return Next::Play;
}

void ProfileTroubles::Reset() {
    raised_ = Kind::None;
    TroublePanel::Reset();
}

} // namespace game
