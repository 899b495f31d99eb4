/*
 * Shows how a run ended, with its pay, and leads on from there. ShowPanel chooses the title, box
 * and buttons and resets the counters; RefreshPanel then takes the texts and the counters' targets
 * from the current TheGame. Update rolls the counters and reveals the pay column line by line.
 * OnClickContinue settles the level's ability changes and goes on, directly or through
 * AbilityNewPanel, while restart and quit load a scene.
 */
#include "game/meta/EndGamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/PlayerData.h"
#include "game/meta/AbilityNewPanel.h"
#include "game/ui/IconBar.h"

#include <cmath>
#include <string>

namespace game {

namespace {
constexpr int32_t kZorbelMax = 3;
}

void EndGamePanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void EndGamePanel::OnDestroy() {
    Release();
}

std::string EndGamePanel::CauseText(const std::string& cause) {
    if (cause == PlayerCharacter::kKilledByTackle) {
        return "Tackled by the police";
    }
    if (cause == PlayerCharacter::kKilledByCar) {
        return "Hit by a police car";
    }
    if (cause == PlayerCharacter::kKilledByMissile) {
        return "Caught in a missile blast";
    }
    if (cause == PlayerCharacter::kKilledByBull) {
        return "Run down by the bull";
    }
    // An empty or unknown cause ends up here, so the panel has a line for it too.
    return "Caught";
}

namespace {
std::string Metres(float m) {
    // Rounds down, so 99.9 reads as "99 m" and not as a metre that was not run.
    return std::to_string(static_cast<int64_t>(std::floor(m))) + " m";
}
std::string Cash(int32_t cash) {
    return "$" + std::to_string(cash);
}
} // namespace

std::string EndGamePanel::ReasonText(bool victory, const TheGame& run) {
    const TheGame::Outcome& o = run.outcome;
    if (victory) {
        std::string text = "You got away: " + Metres(o.goal);
        if (o.record_star > 0) {
            text += "\nNew token record: +" + std::to_string(o.record_star) +
                    (o.record_star == 1 ? " star" : " stars");
        }
        return text;
    }
    std::string text = CauseText(o.cause) + "\n" +
                       std::to_string(static_cast<int64_t>(o.distance)) + " of " + Metres(o.goal);
    // Within a tenth of the line: tell him how near it was.
    if (o.goal > 0.0f && o.goal - o.distance < o.goal * 0.1f) {
        text += ", so close!";
    }
    // With nothing kept, the rule is told without an amount, instead of promising "$0".
    if (o.kept_cash > 0) {
        text += "\nYou keep half your loot: " + Cash(o.kept_cash);
    } else {
        text += "\nCaught, you still keep half your loot";
    }
    return text;
}

std::string EndGamePanel::PayLabels() {
    // These five lines stand beside those of PayValues in a separate text, so both must keep the
    // same number and order.
    return "Distance\nLoot\nTakedowns\nReward\nToken bonus";
}

std::string EndGamePanel::PayValues(const TheGame& run) {
    const TheGame::Outcome& o = run.outcome;
    return Metres(o.distance) + "\n" + Cash(o.loot_cash) + "\n" + std::to_string(run.takedowns) +
           "\n" + Cash(o.reward_cash) + "\n" + Cash(o.bonus_cash);
}

void EndGamePanel::ShowPanel(bool victory) {
    if (title) {
        title->text = victory ? kWinTitle : kLoseTitle;
    }
    if (box) {
        box->sprite = victory ? win_box : fail_box;
    }
    // During the introduction an arrested player can only try again.
    size_t intro_count = 0;
    if (const GlobalData* global = GlobalData::Get()) {
        intro_count = global->intro_levels.size();
    }
    const PlayerData* profile = PlayerData::Get();
    // With 3 introduction levels, level 2 is still inside and level 3 is past them. The sign is
    // checked before the cast, as a negative level would turn into a huge number and count as
    // past.
    const bool intro_done =
        profile && profile->level >= 0 && static_cast<size_t>(profile->level) >= intro_count;
    if (map_button) {
        map_button->SetActive(!victory && intro_done);
    }
    if (restart_button) {
        restart_button->SetActive(!victory);
    }
    if (next_button) {
        next_button->SetActive(victory);
    }
    // The counters and the clock go back to zero before RefreshPanel, which sets the new targets
    // and uses the clock to decide how many pay lines to show.
    cash_roll_.Jump(0);
    star_roll_.Jump(0);
    shown_for_ = 0.0f;
    RefreshPanel();
    Show(false);
}

std::string EndGamePanel::FirstLines(const std::string& text, int lines) {
    std::string out;
    int line = 0;
    for (char c : text) {
        if (c == '\n') {
            ++line;
            // Line breaks are kept even past the limit, so the text keeps its full number of lines
            // while it fills: "A\nB\nC" cut to one line gives "A\n\n".
            out += c;
        } else if (line < lines) {
            out += c;
        }
    }
    return out;
}

void EndGamePanel::Update() {
    UIPanel::Update();
    // Unscaled time keeps the counters and lines moving when the game's time is slowed or stopped.
    const float dt = world().time().unscaledDeltaTime();
    shown_for_ += dt;
    cash_roll_.Step(dt);
    star_roll_.Step(dt);
    if (cash_gain) {
        cash_gain->text = std::to_string(cash_roll_.Shown());
    }
    if (star_gain) {
        star_gain->text = std::to_string(star_roll_.Shown());
    }
    if (pay_values) {
        // The first line shows at once and one more after each kLineSeconds; at 2.5 times that,
        // three are visible.
        pay_values->text = FirstLines(pay_text_, 1 + static_cast<int>(shown_for_ / kLineSeconds));
    }
}

void EndGamePanel::RefreshPanel() {
    const TheGame* game = TheGame::Get();
    if (!game) {
        return;
    }
    // The reason and the pay columns follow the game's own result, while the title and buttons
    // follow ShowPanel's argument, so a caller has to pass the same value.
    const bool victory = game->won_game;
    if (reason) {
        reason->text = ReasonText(victory, *game);
    }
    for (engine::Text* column : {pay_labels, pay_values}) {
        if (column) {
            column->gameObject().SetActive(victory);
        }
    }
    if (pay_labels) {
        pay_labels->text = PayLabels();
    }
    pay_text_ = PayValues(*game);
    if (pay_values) {
        // Cut by the running clock, so a refresh while the panel is up does not hide lines already
        // revealed.
        pay_values->text = FirstLines(pay_text_, 1 + static_cast<int>(shown_for_ / kLineSeconds));
    }
    cash_roll_.RollTo(game->GetCashCollected());
    star_roll_.RollTo(game->GetStarCollected());
    if (cash_gain) {
        cash_gain->text = std::to_string(cash_roll_.Shown());
    }
    if (star_gain) {
        star_gain->text = std::to_string(star_roll_.Shown());
    }
    if (zorbel_bar) {
        zorbel_bar->value = game->GetZorbelCollected();
        zorbel_bar->max_value = kZorbelMax;
    }
}

void EndGamePanel::OnClickContinue() {
    // A second tap would take abilities away and move on again.
    if (continued_) {
        return;
    }
    continued_ = true;
    const LevelData* level = TheLevel::GetLevel();
    if (level) {
        // Removal first, so that an ability the level both takes and offers can
        // be offered again at once.
        if (PlayerData* profile = PlayerData::Get()) {
            for (const AbilityData* entry : level->ability_remove) {
                if (entry) {
                    profile->RemoveAbility(entry->type);
                }
            }
        }
        if (!level->ability_choices.empty()) {
            if (AbilityNewPanel* panel = AbilityNewPanel::Get()) {
                panel->ShowPanel(level);
                // AbilityNewPanel calls GoToNextLevel itself, even when it finds nothing to offer,
                // so falling through would advance twice. Without that panel in the scene the
                // choices are passed over.
                return;
            }
        }
    }
    if (TheGame* game = TheGame::Get()) {
        game->GoToNextLevel();
    }
}

void EndGamePanel::OnClickRestart() {
    // The level context keeps its level to load, so the same run starts over.
    world().LoadScene(world().activeSceneName());
}

void EndGamePanel::OnClickQuit() {
    world().LoadScene("Map");
}

} // namespace game
