/*
 * Offers the level's abilities on up to three buttons, adds the picked one to the profile and goes
 * on to the next level. ShowPanel fills and places the buttons, Update carries their selection
 * over to the confirm button and the description, and OnClickConfirm reads the buttons again
 * before it pays out. Confirming and having nothing to offer both end in GoNext, which acts only
 * once.
 */
#include "game/meta/AbilityNewPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TheGame.h"
#include "game/data/AbilityData.h"
#include "game/data/LevelData.h"
#include "game/data/PlayerData.h"
#include "game/meta/AbilityButton.h"

#include <string>

namespace game {

void AbilityNewPanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void AbilityNewPanel::OnDestroy() {
    Release();
}

std::vector<AbilityButton*> AbilityNewPanel::Buttons() const {
    std::vector<AbilityButton*> out;
    // Missing buttons are skipped, so positions have no gaps: without button2, button3 comes
    // second.
    for (AbilityButton* b : {button1, button2, button3}) {
        if (b) {
            out.push_back(b);
        }
    }
    return out;
}

void AbilityNewPanel::ShowPanel(const LevelData* level) {
    const std::vector<AbilityButton*> buttons = Buttons();
    for (AbilityButton* b : buttons) {
        b->Hide();
    }
    PlayerData* profile = PlayerData::Get();
    size_t offers = 0;
    if (level) {
        // Every choice the level lists that is not at its top, as far as
        // there are buttons.
        for (const AbilityData* choice : level->ability_choices) {
            if (offers >= buttons.size()) {
                break;
            }
            // Without a profile everything counts as level 0. With a level_max of 3, an ability
            // owned at 2 is still offered and one at 3 is not.
            const int32_t owned = choice && profile ? profile->GetAbilityLevel(choice->type) : 0;
            if (!choice || owned >= choice->level_max) {
                continue;
            }
            buttons[offers++]->SetButton(choice);
        }
    }
    // The offers stand side by side about the middle.
    if (spacing > 0.0f) {
        for (size_t i = 0; i < offers; ++i) {
            if (auto* rt = buttons[i]->gameObject().GetComponent<engine::RectTransform>()) {
                // With a spacing of 200, three offers land at -200, 0 and 200, and two at -100 and
                // 100.
                rt->anchored_position.x =
                    (static_cast<float>(i) - static_cast<float>(offers - 1) / 2.0f) * spacing;
            }
        }
    }
    if (title) {
        title->text = "Pick one!";
    }
    // A single offer is centred even when spacing is 0. SelectLock has to come after SetButton,
    // which clears the selection; Update then finds it chosen and enables the confirm button.
    if (offers == 1) {
        if (auto* rt = buttons[0]->gameObject().GetComponent<engine::RectTransform>()) {
            rt->anchored_position.x = 0.0f;
        }
        buttons[0]->SelectLock();
        if (title) {
            title->text = "New Power!";
        }
    }
    Show(false);
    // With nothing to pick the player would be stuck here, as the confirm button needs a
    // selection.
    if (offers == 0) {
        GoNext();
    }
}

void AbilityNewPanel::Update() {
    UIPanel::Update();
    const AbilityButton* chosen = nullptr;
    for (const AbilityButton* b : Buttons()) {
        if (b->IsSelected()) {
            chosen = b; // the last selected wins, as the group allows only one
        }
    }
    if (confirm_button) {
        confirm_button->interactable = !gone_next_ && chosen;
    }
    if (desc) {
        desc->text = chosen && chosen->adata ? chosen->adata->desc : "";
        // One already owned goes up a level: say what that adds.
        const PlayerData* profile = PlayerData::Get();
        if (chosen && chosen->adata && profile) {
            // An ability owned at level 1 shows the text for level 2. One not owned gives 1 here
            // and gets no extra line.
            const int32_t next = profile->GetAbilityLevel(chosen->adata->type) + 1;
            const std::string better = next > 1 ? chosen->adata->LevelText(next) : "";
            if (!better.empty()) {
                desc->text += "\nLevel " + std::to_string(next) + ": " + better;
            }
        }
    }
}

void AbilityNewPanel::OnClickConfirm() {
    if (gone_next_) {
        return;
    }
    AbilityButton* chosen = nullptr;
    for (AbilityButton* b : Buttons()) {
        if (!chosen && b->IsSelected()) {
            chosen = b;
        }
    }
    if (!chosen) {
        return;
    }
    if (chosen->adata) {
        if (PlayerData* profile = PlayerData::Get()) {
            profile->AddAbility(chosen->adata->type);
        }
    }
    GoNext();
}

void AbilityNewPanel::GoNext() {
    if (gone_next_) {
        return;
    }
    gone_next_ = true;
    if (TheGame* game = TheGame::Get()) {
        game->GoToNextLevel();
    }
    Hide(false);
}

} // namespace game
