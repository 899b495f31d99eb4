/*
 * Keeps one trouble and one answer in file-level variables that outlive the panel, and makes the
 * panel mirror them. Raise fills the trouble, a button click swaps it for an answer through
 * Answered, and TakeAnswer hands that answer over once. Follow runs on creation, on update and
 * after a click, matching captions, time scale and visibility to the trouble.
 */
#include "game/ui/TroublePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <optional>
#include <vector>

namespace game {

namespace {

std::optional<TroublePanel::Trouble> g_trouble;
TroublePanel::Answer g_answer = TroublePanel::Answer::None;

// A button's caption and its shadow.
void Caption(engine::GameObject* button, const std::string& caption) {
    if (!button) {
        return;
    }
    std::vector<engine::Text*> texts;
    button->GetComponentsInChildren<engine::Text>(texts, true);
    for (engine::Text* t : texts) {
        t->text = caption;
    }
}

} // namespace

void TroublePanel::Raise(Trouble trouble) {
    g_trouble = std::move(trouble);
    g_answer = Answer::None;
}

bool TroublePanel::Raised() {
    return g_trouble.has_value();
}

const TroublePanel::Trouble& TroublePanel::Current() {
    static const Trouble kNone;
    return g_trouble ? *g_trouble : kNone;
}

TroublePanel::Answer TroublePanel::TakeAnswer() {
    const Answer a = g_answer;
    g_answer = Answer::None;
    return a;
}

void TroublePanel::Answered(Answer answer) {
    // With nothing raised, a repeated click leaves the answer already given untouched.
    if (!g_trouble) {
        return;
    }
    g_trouble.reset();
    g_answer = answer;
}

void TroublePanel::Reset() {
    g_trouble.reset();
    g_answer = Answer::None;
}

void TroublePanel::OnClickGoOn() {
    Answered(Answer::GoOn);
    Follow();
}

void TroublePanel::OnClickQuit() {
    Answered(Answer::Quit);
    Follow();
}

void TroublePanel::OnCreate() {
    UIPanel::OnCreate();
    display_speed = 0.0f; // a trouble is there at once, and gone at once
    Follow();
}

void TroublePanel::Update() {
    // UIPanel::Update is not called, as its AfterHide would deactivate the hidden panel's object.
    Follow();
}

void TroublePanel::OnDestroy() {
    // The trouble may still be raised here; a panel created later then stops time again through
    // Follow.
    if (holding_) {
        world().time().SetTimeScale(held_scale_);
        holding_ = false;
    }
}

void TroublePanel::Follow() {
    const bool raised = Raised();
    if (raised) {
        const Trouble& t = Current();
        if (title) {
            title->text = t.title;
        }
        if (text) {
            text->text = t.text;
        }
        Caption(go_on_button, t.go_on);
        Caption(quit_button, t.quit);
        // Taken once per hold: on a second pass timeScale() would already be 0, and restoring that
        // would leave the game frozen.
        if (!holding_) {
            // The run must not go on behind a question: the hero would be
            // caught while the player reads.
            held_scale_ = world().time().timeScale();
            world().time().SetTimeScale(0.0f);
            holding_ = true;
        }
    } else if (holding_) {
        world().time().SetTimeScale(held_scale_);
        holding_ = false;
    }
    if (raised && !IsVisible()) {
        Show(true);
    } else if (!raised && IsVisible()) {
        Hide(true);
    }
}

} // namespace game
