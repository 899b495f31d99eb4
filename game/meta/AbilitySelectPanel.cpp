/*
 * Lets the player take owned abilities into a run. ShowPanel puts the eligible ones into the
 * slots, Update rebuilds `selected_list` from the buttons while the panel is visible, and
 * OnClickConfirm hands that list to the game and starts play. A confirmation therefore acts on the
 * selection as of the last Update, not on the buttons themselves.
 */
#include "game/meta/AbilitySelectPanel.h"

#include "engine/ui/Button.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/LevelData.h"
#include "game/data/PlayerData.h"
#include "game/meta/AbilityButton.h"

namespace game {

void AbilitySelectPanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void AbilitySelectPanel::OnDestroy() {
    Release();
}

void AbilitySelectPanel::ShowPanel() {
    for (AbilityButton* b : buttons) {
        if (b) {
            b->Hide();
        }
    }
    const LevelData* level = TheLevel::GetLevel();
    PlayerData* profile = PlayerData::Get();
    size_t next = 0;
    if (profile) {
        // The profile's own order is the order the player earned them in.
        for (const auto& entry : profile->GetAbilities()) {
            if (next >= buttons.size()) {
                break;
            }
            const AbilityData* data = AbilityData::Get(entry.key);
            // A skipped entry uses up no slot: if the second of four abilities is banned, the
            // first, third and fourth go into slots 0, 1 and 2.
            if (!data || !data->selector_ability || (level && level->IsBanned(entry.key))) {
                continue;
            }
            if (buttons[next]) {
                buttons[next]->SetButton(data);
            }
            ++next;
        }
    }
    Show(false);
}

void AbilitySelectPanel::Update() {
    UIPanel::Update();
    if (!visible) {
        return;
    }
    selected_list.clear();
    for (AbilityButton* b : buttons) {
        if (b && b->adata && b->IsSelected()) {
            selected_list.push_back(b->adata);
        }
    }
    if (confirm_btn) {
        const auto n = static_cast<int32_t>(selected_list.size());
        // One to three selected enable the button; none or four disable it. A fourth tap is not
        // refused, since the slots share no group, so the player has to unselect one.
        confirm_btn->interactable = n >= 1 && n <= max_abilities;
    }
}

void AbilitySelectPanel::OnClickConfirm() {
    if (static_cast<int32_t>(selected_list.size()) > max_abilities) {
        return;
    }
    TheGame* game = TheGame::Get();
    PlayerData* profile = PlayerData::Get();
    if (game) {
        for (const AbilityData* a : selected_list) {
            // The abilities are added before StartGameplay so that the run begins with them.
            // Without a profile each one enters at level 1.
            game->AddAbility(a->type, profile ? profile->GetAbilityLevel(a->type) : 1);
        }
    }
    if (confirm_btn) {
        confirm_btn->interactable = false;
    }
    if (game) {
        game->StartGameplay();
    }
    Hide(false);
}

} // namespace game
