/*
 * Keeps an ability button's selected flag in step with its glow and arrow, and clears the rest of
 * its group through a static list of live buttons. A panel fills a button with SetButton or
 * empties it with Hide, and both leave it unselected. Taps then go through OnClick, and panels
 * read the flag when they need it.
 */
#include "game/meta/AbilityButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/AbilityData.h"

#include <algorithm>

namespace game {

std::vector<AbilityButton*> AbilityButton::button_list;

void AbilityButton::OnCreate() {
    button_list.push_back(this);
}

void AbilityButton::OnDestroy() {
    // Without this, UnselectAll would follow a pointer to a destroyed button.
    std::erase(button_list, this);
}

void AbilityButton::Start() {
    button = gameObject().GetComponent<engine::Button>();
    if (button) {
        button->AddClickHandler([this] { OnClick(); });
    }
}

void AbilityButton::SetLook(bool glow_on, bool arrow_on) {
    if (glow) {
        glow->SetEnabled(glow_on);
    }
    if (arrow) {
        arrow->SetActive(arrow_on);
    }
}

void AbilityButton::SetButton(const AbilityData* ability) {
    adata = ability;
    if (ability) {
        if (icon) {
            icon->sprite = ability->icon;
        }
        if (title) {
            title->text = ability->title;
        }
    }
    // A refilled button starts plain, so ShowLevel, ShowBadge and Select have to be called after
    // SetButton, not before.
    SetLook(false, false);
    ShowBadge(false);
    ShowLevel(0);
    selected = false;
    gameObject().SetActive(true);
}

void AbilityButton::ShowLevel(int32_t owned) {
    if (level) {
        level->text = owned > 1 ? "Lv " + std::to_string(owned) : "";
    }
}

void AbilityButton::ShowBadge(bool on) {
    if (badge) {
        badge->SetActive(on);
    }
}

void AbilityButton::Hide() {
    adata = nullptr;
    SetLook(false, false);
    ShowBadge(false);
    selected = false;
    gameObject().SetActive(false);
}

void AbilityButton::Select() {
    // This clears the whole group, this button included, so its own look and flag must be set
    // afterwards.
    UnselectAll(group);
    SetLook(true, true);
    selected = true;
}

void AbilityButton::SelectLock() {
    UnselectAll(group);
    SetLook(true, false);
    selected = true;
    // The lock may come before this button's first frame has found its button.
    engine::Button* b = button ? button : gameObject().GetComponent<engine::Button>();
    if (b) {
        b->interactable = false;
    }
}

void AbilityButton::Unselect() {
    SetLook(false, false);
    selected = false;
}

void AbilityButton::OnClick() {
    if (selected) {
        Unselect();
    } else {
        Select();
    }
}

void AbilityButton::UnselectAll(const std::string& group) {
    // Without this return, selecting one ungrouped button would clear every other ungrouped one.
    if (group.empty()) {
        return;
    }
    for (AbilityButton* b : button_list) {
        if (b->group == group) {
            b->Unselect();
        }
    }
}

} // namespace game
