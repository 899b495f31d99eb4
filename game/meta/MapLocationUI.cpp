/*
 * Fills and drives the level panel of one location. ShowLocation and the arrows both set the pick
 * and refill through RefreshPanel. CurrentLevel alone turns that pick and the profile's progress
 * into a level, so the display, the arrows and the start agree on it. A start draws the curtain
 * and schedules AfterStart, which enters the level or lifts the curtain again with a notice.
 */
#include "game/meta/MapLocationUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/PlayerData.h"
#include "game/ui/BlackPanel.h"
#include "game/ui/IconBar.h"

#include <algorithm>
#include <string>

namespace game {

void MapLocationUI::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void MapLocationUI::OnDestroy() {
    Release();
}

// A negative answer means there is nothing to offer, and CurrentLevel turns it into null.
int32_t MapLocationUI::LatestOpen() const {
    const PlayerData* p = PlayerData::Get();
    if (!current_location || !p) {
        return -1;
    }
    return current_location->GetClosestAvailableLevel(
        p->GetLocationProgress(current_location->location_id));
}

const LevelData* MapLocationUI::CurrentLevel(int32_t* index) const {
    const int32_t latest = LatestOpen();
    if (latest < 0) {
        return nullptr;
    }
    // A pick counts only below the latest open level: with latest 3, a pick of 1 gives 1, while
    // -1, 3 or more give 3.
    const int32_t k = chosen >= 0 && chosen < latest ? chosen : latest;
    if (index) {
        *index = k;
    }
    return current_location->GetLevel(k);
}

bool MapLocationUI::ShowLocation(const LocationData* location) {
    current_location = location;
    // Cleared before the fill, which reads it; otherwise a pick made at another location would
    // carry over.
    chosen = -1;
    if (!RefreshPanel()) {
        return false;
    }
    Show(false);
    return true;
}

std::string MapLocationUI::RecordText(bool won, int32_t best) {
    // A level not yet won, or one already at the full token count, has no record to beat.
    if (!won || best >= TheGame::kRecordTokens) {
        return "";
    }
    return "Best " + std::to_string(std::max(0, best)) + " of " +
           std::to_string(TheGame::kRecordTokens) + " tokens: beat it for stars";
}

bool MapLocationUI::RefreshPanel() {
    if (title && current_location) {
        title->text = current_location->title;
    }
    int32_t k = 0;
    const LevelData* l = CurrentLevel(&k);
    if (!l) {
        Hide(false);
        return false;
    }
    if (cash) {
        cash->text = "$" + std::to_string(l->cash_reward);
    }
    const int32_t latest = LatestOpen();
    const PlayerData* p = PlayerData::Get();
    // Progress counts the levels won from the start, so a progress of 2 means indices 0 and 1 are
    // won and index 2 is not.
    const bool won =
        p && current_location && k < p->GetLocationProgress(current_location->location_id);
    if (level) {
        level->text = "Level " + std::to_string(k + 1) + (won ? std::string(", ") + kReplay : "");
    }
    if (previous_button) {
        previous_button->SetActive(k > 0);
    }
    if (next_button) {
        next_button->SetActive(k < latest);
    }
    if (level_title) {
        level_title->text = l->title;
    }
    if (heist) {
        heist->gameObject().SetActive(!l->scene_puzzle.empty());
    }
    if (record) {
        record->text = RecordText(won, p ? p->GetLevelScore(l->level_id) : 0);
    }
    if (difficulty) {
        difficulty->value = l->difficulty;
        difficulty->max_value = kMaxDifficulty;
    }
    if (button) {
        // Each fill puts the button to sleep and restarts the timer, so a quick second tap on an
        // arrow or a place cannot start the level. Update wakes the button once more than half a
        // second has passed.
        button->interactable = false;
    }
    timer = 0.0f;
    refused = false;
    return true;
}

void MapLocationUI::Update() {
    UIPanel::Update();
    // Visibility is tested first, so a hidden panel does not call TakeBack at all.
    if (visible && TakeBack(world())) {
        OnClickClose();
    }
    timer += world().time().deltaTime();
    if (button) {
        // This is written on each update, so `refused` has to be part of it, or the button would
        // wake again right after AfterStart switched it off.
        button->interactable = timer > kStartDelay && !refused;
    }
}

void MapLocationUI::OnClickStart() {
    // A second tap during the fade must not enter the level twice.
    if (!current_location || !CurrentLevel() || IsInvoking("AfterStart")) {
        return;
    }
    if (BlackPanel* curtain = BlackPanel::Get()) {
        curtain->Show(false);
    }
    // The name must match the one given to IsInvoking, which holds off further starts and the
    // arrows during the fade. The arrows being held, AfterStart finds the same pick.
    Invoke("AfterStart", kFadeToLevel, [this] { AfterStart(); });
}

void MapLocationUI::AfterStart() {
    if (TheLevel::GoToLevel(current_location, CurrentLevel())) {
        return;
    }
    // Refused (its scene is missing, which the log tells): the curtain lifts
    // and the player stays on the map, the panel saying why nothing started.
    if (BlackPanel* curtain = BlackPanel::Get()) {
        curtain->Hide(false);
    }
    if (level) {
        level->text = kUnavailable;
    }
    if (button) {
        button->interactable = false;
    }
    refused = true;
}

void MapLocationUI::OnClickPrevious() {
    int32_t k = 0;
    // Steps from the index on offer, not from `chosen`: with no pick and latest 3, k is 3 and the
    // pick becomes 2.
    if (CurrentLevel(&k) && k > 0 && !IsInvoking("AfterStart")) {
        chosen = k - 1;
        RefreshPanel();
    }
}

void MapLocationUI::OnClickNext() {
    int32_t k = 0;
    if (CurrentLevel(&k) && k < LatestOpen() && !IsInvoking("AfterStart")) {
        // Stepping from 2 to a latest of 3 stores 3, which CurrentLevel reads as the location's
        // current level.
        chosen = k + 1;
        RefreshPanel();
    }
}

void MapLocationUI::OnClickClose() {
    Hide(false);
}

} // namespace game
