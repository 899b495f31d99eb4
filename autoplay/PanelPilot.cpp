/*
 * Chooses the next button to tap on whatever panels show. Choose first asks ChooseAbility for an
 * ability still to be picked, then takes the button with the lowest rank that isn't negative. The
 * result points into the caller's list and lasts no longer than it does.
 */
#include "autoplay/PanelPilot.h"

#include "engine/core/GameObject.h"
#include "game/core/AbilityButtonGame.h"
#include "game/meta/AbilityButton.h"
#include "game/meta/AbilityNewPanel.h"
#include "game/meta/AbilitySelectPanel.h"

#include <algorithm>
#include <utility>

namespace autoplay {

namespace {

// Rank by object name: the game's own names for its ways on.
constexpr std::pair<const char*, int> kKnown[] = {
    {"Next", 0},        {"Claim", 1}, {"Close", 2},     {"Confirm", 3},
    {"Resume", 4},      {"Play", 5},  {"Continue", 5},  {"Ok", 6},
    {"MenuButton", -1}, {"Quit", -1}, {"Settings", -1}, {"SettingsButton", -1},
};
// Behind every listed rank, so a strange button is tapped when no known way on shows.
constexpr int kUnknown = 50;

} // namespace

int PanelPilot::Rank(const Sight::Target& b, int arrests) {
    // The HUD's abilities are the run pilot's, the ability panels' choices
    // are chosen below.
    if (b.object->GetComponent<game::AbilityButtonGame>() ||
        b.object->GetComponentInParent<game::AbilityButton>()) {
        return -1;
    }
    const bool beaten = arrests >= kArrestsBeforeMap;
    if (b.name == "Restart") {
        // After one or two arrests Restart (0) beats Map (8); from the third on Map (0) beats
        // Restart (9). With no arrest Restart is never tapped.
        return arrests == 0 ? -1 : beaten ? 9 : 0;
    }
    if (b.name == "Map") {
        return beaten ? 0 : arrests > 0 ? 8 : 7;
    }
    for (const auto& [name, rank] : kKnown) {
        if (b.name == name) {
            return rank;
        }
    }
    return kUnknown;
}

const Sight::Target* PanelPilot::ChooseAbility(const std::vector<Sight::Target>& buttons) const {
    // Ability panels: pick before confirming, as many as the run may start
    // with, or the first offer of the new-ability panel.
    size_t wanted = 0;
    if (const game::AbilitySelectPanel* panel = game::AbilitySelectPanel::Get();
        panel && panel->IsVisible()) {
        wanted = static_cast<size_t>(game::AbilitySelectPanel::max_abilities);
        // Null sends Choose on to the ranked buttons, so a confirming button gets its turn once
        // enough abilities are selected.
        if (panel->selected_list.size() >= wanted) {
            return nullptr;
        }
    } else if (const game::AbilityNewPanel* offer = game::AbilityNewPanel::Get();
               offer && offer->IsVisible()) {
        for (const game::AbilityButton* b : offer->Buttons()) {
            if (b->IsSelected()) {
                return nullptr;
            }
        }
        wanted = 1;
    }
    if (wanted == 0) {
        return nullptr;
    }
    for (const Sight::Target& b : buttons) {
        const game::AbilityButton* ability = b.object->GetComponentInParent<game::AbilityButton>();
        // Skipping selected ones makes repeated calls move on to a different ability each time.
        if (ability && !ability->IsSelected()) {
            return &b;
        }
    }
    return nullptr;
}

const Sight::Target* PanelPilot::Choose(const std::vector<Sight::Target>& buttons, int arrests) {
    if (const Sight::Target* ability = ChooseAbility(buttons)) {
        return ability;
    }
    const Sight::Target* best = nullptr;
    int best_rank = 0, best_tries = 0;
    for (const Sight::Target& b : buttons) {
        const int rank = Rank(b, arrests);
        if (rank < 0) {
            continue;
        }
        // Tries break ties among unknown buttons alone: of two tapped 2 and 1 times, the second
        // goes next. On a full tie the earlier in the list stays.
        const int tries = rank == kUnknown ? tried_[b.path] : 0;
        if (!best || rank < best_rank || (rank == best_rank && tries < best_tries)) {
            best = &b;
            best_rank = rank;
            best_tries = tries;
        }
    }
    if (best) {
        ++tried_[best->path];
    }
    return best;
}

} // namespace autoplay
