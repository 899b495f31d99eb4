/*
 * Polls SaveSystem once a frame and turns what it finds into a banner. Unsaved changes bring up
 * the reason and a retry countdown; when they clear, the saved message takes over for saved_for
 * seconds. Held saves hide the banner and stop both countdowns.
 */
#include "game/ui/SaveNotice.h"

#include "engine/core/World.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "game/data/SaveSystem.h"

namespace game {

std::string SaveNotice::FailedText(const std::string& problem) {
    return "Your progress could not be saved: " + problem +
           ". It is kept, and will be saved as soon as it can be.";
}

void SaveNotice::OnCreate() {
    until_retry_ = retry_every;
    Show(false);
}

void SaveNotice::Show(bool shown) {
    if (group) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

void SaveNotice::Update() {
    const float dt = world().time().unscaledDeltaTime();
    if (SaveSystem::SavesHeld()) {
        // Saves wait on the player's answer to a trouble, which says so itself.
        Show(false);
        return;
    }
    if (SaveSystem::HasUnsavedChanges()) {
        // The countdown stops while nothing is unsaved and later resumes from what was left.
        until_retry_ -= dt;
        if (until_retry_ <= 0.0f) {
            until_retry_ = retry_every;
            SaveSystem::RetrySave();
        }
    }
    // Asked afresh, since RetrySave may just have cleared the changes.
    if (SaveSystem::HasUnsavedChanges()) {
        failing_ = true;
        if (label) {
            label->text = FailedText(SaveSystem::SaveProblem());
        }
        Show(true);
    } else if (failing_) {
        failing_ = false;
        saved_left_ = saved_for;
        if (label) {
            label->text = kSavedText;
        }
        Show(true);
    } else if (saved_left_ > 0.0f) {
        saved_left_ -= dt;
        if (saved_left_ <= 0.0f) {
            Show(false);
        }
    }
}

} // namespace game
