/*
 * Offers up to two abilities the player can still raise, then moves on to the next level.
 * ShowPanel fills the buttons and takes one of three courses: two offers wait for a choice, a
 * single one in the first button is locked as selected, and none at all goes straight on. Update
 * mirrors the selection into the description and the confirm button. OnClickConfirm adds the
 * chosen ability to the profile and ends in GoNext, which acts only once.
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

namespace game {

namespace {
constexpr int kMaxOffers = 2;
}

void AbilityNewPanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void AbilityNewPanel::OnDestroy() {
    Release();
}

void AbilityNewPanel::ShowPanel(const LevelData* level) {
    if (button1) {
        button1->Hide();
    }
    if (button2) {
        button2->Hide();
    }
    PlayerData* profile = PlayerData::Get();
    if (level) {
        int offers = 0;
        for (const AbilityData* choice : level->ability_choices) {
            if (offers >= kMaxOffers) {
                break;
            }
            if (!choice) {
                continue;
            }
            const int32_t owned = profile ? profile->GetAbilityLevel(choice->type) : 0;
            // Drops abilities already at their cap: with a `level_max` of 3, owning level 3 skips
            // the choice and owning level 2 keeps it. Without a profile the owned level counts as
            // 0.
            if (owned >= choice->level_max) {
                continue;
            }
            if (AbilityButton* b = offers == 0 ? button1 : button2) {
                b->SetButton(choice);
            }
            ++offers;
        }
    }
    if (title) {
        title->text = "Pick one!";
    }
    const bool one = button1 && button1->adata && !(button2 && button2->adata);
    if (one) {
        if (auto* rt = button1->gameObject().GetComponent<engine::RectTransform>()) {
            rt->anchored_position.x = 0.0f;
        }
        button1->SelectLock();
        if (title) {
            title->text = "New Power!";
        }
    }
    // Shown before the check for no offers because GoNext ends by hiding the panel; in the reverse
    // order this call would show it again.
    Show(false);
    const bool none = !(button1 && button1->adata) && !(button2 && button2->adata);
    if (none) {
        GoNext();
    }
}

void AbilityNewPanel::Update() {
    UIPanel::Update();
    const bool sel1 = button1 && button1->IsSelected();
    const bool sel2 = button2 && button2->IsSelected();
    if (confirm_button) {
        // A selection outlasts the confirmation, so `gone_next_` is what keeps the button off
        // while the panel fades.
        confirm_button->interactable = !gone_next_ && (sel1 || sel2);
    }
    if (desc) {
        // Cleared first, so that unselecting both buttons leaves no old description behind.
        desc->text.clear();
        if (sel1 && button1->adata) {
            desc->text = button1->adata->desc;
        }
        if (sel2 && button2->adata) {
            desc->text = button2->adata->desc;
        }
    }
}

void AbilityNewPanel::OnClickConfirm() {
    if (gone_next_) {
        return;
    }
    AbilityButton* chosen = nullptr;
    if (button1 && button1->IsSelected()) {
        chosen = button1;
    } else if (button2 && button2->IsSelected()) {
        chosen = button2;
    } else {
        return;
    }
    if (chosen->adata) {
        if (PlayerData* profile = PlayerData::Get()) {
            // The ability goes into the profile before GoNext starts the move to the next level.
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
