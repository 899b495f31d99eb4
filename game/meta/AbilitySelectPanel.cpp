/*
 * Lets the player choose abilities for a run from one or more pages of buttons. The picks of all
 * pages live in picked_, while the buttons know only the page on show, so ReadButtons copies their
 * state over every visible frame and before each page turn. Update then rebuilds selected_list
 * from the picks, and OnClickConfirm works from that list: it gives the abilities to the game, has
 * AbilityPicks remember them and starts the run.
 */
#include "game/meta/AbilitySelectPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/LevelData.h"
#include "game/data/PlayerData.h"
#include "game/meta/AbilityButton.h"
#include "game/meta/AbilityPicks.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
const engine::Vec4 kCountOk{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Vec4 kCountWrong{1.0f, 0.35f, 0.3f, 1.0f};
} // namespace

void AbilitySelectPanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void AbilitySelectPanel::OnDestroy() {
    Release();
}

void AbilitySelectPanel::ShowPanel() {
    // Hide also empties each button's ability, so the ReadButtons call inside ShowPage(0) skips
    // them. Otherwise selections left from an earlier showing would change the restored picks.
    for (AbilityButton* b : buttons) {
        if (b) {
            b->Hide();
        }
    }
    offered.clear();
    picked_.clear();
    selected_list.clear();
    const LevelData* level = TheLevel::GetLevel();
    if (PlayerData* profile = PlayerData::Get()) {
        // In the order the player earned them: the newest come last.
        for (const auto& entry : profile->GetAbilities()) {
            // An ability is offered if it is owned at level 1 or more, has data, is a selector
            // ability and is not banned. Without a level nothing counts as banned.
            const AbilityData* data = AbilityData::Get(entry.key);
            if (entry.value >= 1 && data && data->selector_ability &&
                !(level && level->IsBanned(entry.key))) {
                offered.push_back(data);
            }
        }
    }
    // Taken once per showing, so the badges stay the same as pages turn, until OnClickConfirm
    // records these offers as seen.
    seen_ = AbilityPicks::Seen();
    // New ones lead, on the first page, where they are seen.
    std::stable_partition(offered.begin(), offered.end(), [this](const AbilityData* a) {
        return std::find(seen_.begin(), seen_.end(), a->type) == seen_.end();
    });
    // The last run's picks come back, as far as this level offers them.
    for (const AbilityType type : AbilityPicks::Get()) {
        const AbilityData* data = AbilityData::Get(type);
        if (static_cast<int32_t>(picked_.size()) < max_abilities && data &&
            std::find(offered.begin(), offered.end(), data) != offered.end()) {
            picked_.push_back(data);
        }
    }
    ShowPage(0);
    Show(false);
}

int32_t AbilitySelectPanel::PageCount() const {
    // Without slots the division below would be by zero.
    if (buttons.empty()) {
        return 1;
    }
    const auto slots = buttons.size();
    // Rounds up: 7 offers on 3 slots give (7 + 2) / 3 = 3 pages. No offers give 0, raised to 1,
    // which keeps the clamp in ShowPage valid.
    return std::max<int32_t>(1, static_cast<int32_t>((offered.size() + slots - 1) / slots));
}

void AbilitySelectPanel::ShowPage(int32_t index) {
    // A tap in the same frame as the page turn still counts.
    ReadButtons();
    // The next and previous handlers pass page + 1 or page - 1 unchecked; -1 becomes 0 here.
    page = std::clamp(index, 0, PageCount() - 1);
    // With 3 slots, page 2 starts at offer 6, so of 7 offers it shows one and hides the other two
    // buttons.
    const size_t first = static_cast<size_t>(page) * buttons.size();
    for (size_t i = 0; i < buttons.size(); ++i) {
        AbilityButton* b = buttons[i];
        if (!b) {
            continue;
        }
        if (first + i < offered.size()) {
            const AbilityData* a = offered[first + i];
            b->SetButton(a);
            // Upgrades matter in the run, so the panel says which level goes.
            b->ShowLevel(OwnedLevel(a));
            // SetButton has just cleared the selection, so only picked abilities need a call. The
            // slots must stay in no group, or each Select would clear the ones before it.
            if (IsPicked(a)) {
                b->Select();
            }
            // One the panel has never offered is pointed out: the last
            // picks would otherwise leave it unnoticed. At the very first
            // showing everything is new, and nothing needs pointing out.
            b->ShowBadge(!seen_.empty() &&
                         std::find(seen_.begin(), seen_.end(), a->type) == seen_.end());
        } else {
            b->Hide();
        }
    }
    const bool paged = PageCount() > 1;
    if (prev_btn) {
        prev_btn->gameObject().SetActive(paged);
        prev_btn->interactable = page > 0;
    }
    if (next_btn) {
        next_btn->gameObject().SetActive(paged);
        next_btn->interactable = page + 1 < PageCount();
    }
    if (page_text) {
        page_text->text =
            paged ? std::to_string(page + 1) + " / " + std::to_string(PageCount()) : "";
    }
}

void AbilitySelectPanel::ReadButtons() {
    // The page's buttons say what the player tapped; the picks on other pages
    // stay as they were.
    for (const AbilityButton* b : buttons) {
        // Hidden buttons have no ability and are skipped. Acting only on a difference leaves the
        // order of picked_ alone.
        if (b && b->adata && b->IsSelected() != IsPicked(b->adata)) {
            SetPicked(b->adata, b->IsSelected());
        }
    }
}

bool AbilitySelectPanel::IsPicked(const AbilityData* a) const {
    return std::find(picked_.begin(), picked_.end(), a) != picked_.end();
}

void AbilitySelectPanel::SetPicked(const AbilityData* a, bool on) {
    if (on && !IsPicked(a)) {
        picked_.push_back(a);
    } else if (!on) {
        std::erase(picked_, a);
    }
}

int32_t AbilitySelectPanel::OwnedLevel(const AbilityData* a) {
    PlayerData* profile = PlayerData::Get();
    return profile && a ? profile->GetAbilityLevel(a->type) : 0;
}

std::string AbilitySelectPanel::PickedNames() const {
    std::string names;
    for (const AbilityData* a : selected_list) {
        names += (names.empty() ? "" : ", ") + a->title;
    }
    return names;
}

std::string AbilitySelectPanel::CountMessage() const {
    const auto n = static_cast<int32_t>(selected_list.size());
    if (n == 0) {
        return "Pick 1 to " + std::to_string(max_abilities) + " to take along";
    }
    // Picking too many is allowed and explained: a fourth pick gives "4 picked, but only 3 fit".
    if (n > max_abilities) {
        return std::to_string(n) + " picked, but only " + std::to_string(max_abilities) +
               " fit: tap one to leave it";
    }
    return std::to_string(n) + " of " + std::to_string(max_abilities) + " picked";
}

void AbilitySelectPanel::Update() {
    UIPanel::Update();
    if (!visible) {
        return;
    }
    ReadButtons();
    // Walking through offered instead of picked_ gives an order that does not depend on which
    // ability was tapped first.
    selected_list.clear();
    for (const AbilityData* a : offered) {
        if (IsPicked(a)) {
            selected_list.push_back(a);
        }
    }
    const auto n = static_cast<int32_t>(selected_list.size());
    const bool ok = n >= 1 && n <= max_abilities;
    if (confirm_btn) {
        confirm_btn->interactable = ok;
    }
    if (count_text) {
        // The picks by name too: some may lie on another page.
        const std::string names = PickedNames();
        count_text->text = names.empty() ? CountMessage() : names + "\n" + CountMessage();
        // Only too many picks turn the line to the warning colour; with none picked it stays
        // plain, though confirming is off.
        count_text->colour = n > max_abilities ? kCountWrong : kCountOk;
    }
}

void AbilitySelectPanel::OnClickConfirm() {
    // The list dates from the last visible Update, so a confirm that comes before the first one
    // after ShowPanel finds it empty and does nothing.
    const auto n = static_cast<int32_t>(selected_list.size());
    if (n < 1 || n > max_abilities) {
        return;
    }
    TheGame* game = TheGame::Get();
    PlayerData* profile = PlayerData::Get();
    std::vector<AbilityType> kept;
    for (const AbilityData* a : selected_list) {
        kept.push_back(a->type);
        if (game) {
            // Without a profile the ability goes in at level 1.
            game->AddAbility(a->type, profile ? profile->GetAbilityLevel(a->type) : 1);
        }
    }
    std::vector<AbilityType> shown;
    for (const AbilityData* a : offered) {
        shown.push_back(a->type);
    }
    // Everything offered counts as seen from now on, including abilities on pages the player never
    // opened.
    AbilityPicks::Keep(kept, shown);
    if (confirm_btn) {
        confirm_btn->interactable = false;
    }
    if (game) {
        game->StartGameplay();
        game->TellAbilities();
    }
    Hide(false);
}

} // namespace game
