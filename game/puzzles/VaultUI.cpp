/*
 * Each frame, sets the title and the turning hint from the vault's lock state and the finger's
 * hold. No earlier state is kept, so both follow a change at the next update.
 */
#include "game/puzzles/VaultUI.h"

#include "engine/core/GameObject.h"
#include "game/core/DragControl.h"
#include "game/puzzles/Vault.h"
#include "game/puzzles/VaultPuzzle.h"
#include "game/ui/UIPanel.h"

namespace game {

void VaultUI::OnCreate() {
    Claim();
}

void VaultUI::OnDestroy() {
    Release();
}

void VaultUI::Update() {
    const VaultPuzzle* puzzle = VaultPuzzle::Get();
    // With no puzzle or no vault this is false, so the title shows as if the safe were locked.
    const bool unlocked = puzzle && puzzle->vault && puzzle->vault->unlocked;
    const DragControl* drag = DragControl::Get();
    const bool hold = drag && drag->hold;
    if (title) {
        title->SetActive(!unlocked);
    }
    if (tutorial) {
        tutorial->SetVisible(!hold && !unlocked);
    }
}

} // namespace game
