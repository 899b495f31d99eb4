#include "game/meta/MapUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GlobalData.h"
#include "game/data/PlayerData.h"
#include "game/meta/LevelUpPanel.h"
#include "game/meta/MapScene.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/SettingsPanel.h"

#include <algorithm>
#include <string>

namespace game {

void MapUI::OnCreate() {
    Claim();
}

void MapUI::OnDestroy() {
    Release();
}

void MapUI::Tell(const std::string& why) {
    MapUI* ui = Get();
    if (!ui || !ui->title_text) {
        return;
    }
    ui->title_text->text = why;
    ui->notice_left_ = kNoticeSeconds;
}

std::string MapUI::OpensAt(int32_t level) {
    const PlayerData* profile = PlayerData::Get();
    std::string text = "Opens at level " + std::to_string(level);
    if (profile) {
        text += ", you are " + std::to_string(profile->player_level);
    }
    return text;
}

void MapUI::Start() {
    if (title_text && invitation.empty()) {
        invitation = title_text->text;
    }
    const PlayerData* profile = PlayerData::Get();
    if (!profile) {
        return;
    }
    // The first bar of a session shows the profile as it is; later ones roll
    // on from the last figures seen.
    cash_roll_.Jump(shown_cash < 0 ? profile->cash : shown_cash);
    star_roll_.Jump(shown_star < 0 ? profile->star : shown_star);
}

void MapUI::Update() {
    const PlayerData* profile = PlayerData::Get();
    if (!profile) {
        return;
    }
    // On unscaled time: the bar counts while a panel is up.
    const float dt = world().time().unscaledDeltaTime();
    cash_roll_.RollTo(profile->cash);
    star_roll_.RollTo(profile->star);
    cash_roll_.Step(dt);
    star_roll_.Step(dt);
    shown_cash = cash_roll_.Shown();
    shown_star = star_roll_.Shown();
    if (cash) {
        cash->text = "$" + std::to_string(cash_roll_.Shown());
    }
    if (star) {
        star->text = std::to_string(star_roll_.Shown());
    }
    if (level) {
        level->text = "LEVEL " + std::to_string(profile->player_level);
    }
    if (LevelUpPanel* level_up = LevelUpPanel::Get()) {
        level_up->Watch();
    }
    if (title_bar) {
        title_bar->gameObject().SetActive(!MapScene::IsUIOpen());
    }
    if (notice_left_ > 0.0f) {
        notice_left_ -= dt;
        if (notice_left_ <= 0.0f && title_text) {
            title_text->text = invitation;
        }
    }
    const GlobalData* global = GlobalData::Get();
    if (level_bar && global) {
        if (global->IsTopLevel(profile->player_level)) {
            // No threshold lies ahead: a full bar that says so, not a count
            // toward the table's sentinel.
            level_bar->value = 1.0f;
            level_bar->value_max = 1.0f;
            level_bar->caption = kTopLevelCaption;
        } else {
            const int32_t from = global->GetCurrentLevelStars(profile->player_level);
            const int32_t to = global->GetNextLevelStars(profile->player_level);
            // The stars rolling in fill the bar too, from the new level's floor.
            level_bar->value = static_cast<float>(std::max(0, star_roll_.Shown() - from));
            level_bar->value_max = static_cast<float>(to - from);
            level_bar->caption.clear();
        }
    }
}

void MapUI::OnClickMenu() {
    if (SettingsPanel* settings = SettingsPanel::Get()) {
        settings->Show(false);
    }
}

} // namespace game
