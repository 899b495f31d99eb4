/*
 * Copies cash, stars and player level from the profile into the top bar every frame, so a purchase
 * or a claimed gift shows up without anyone notifying it.
 */
#include "game/meta/MapUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GlobalData.h"
#include "game/data/PlayerData.h"
#include "game/meta/MapScene.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/SettingsPanel.h"

#include <string>

namespace game {

void MapUI::Update() {
    const PlayerData* profile = PlayerData::Get();
    if (!profile) {
        return;
    }
    if (cash) {
        cash->text = "$" + std::to_string(profile->cash);
    }
    if (star) {
        star->text = std::to_string(profile->star);
    }
    if (level) {
        level->text = "LEVEL " + std::to_string(profile->player_level);
    }
    if (title_bar) {
        // Checked each frame, so the bar comes back by itself once the last panel has gone.
        title_bar->gameObject().SetActive(!MapScene::IsUIOpen());
    }
    const GlobalData* global = GlobalData::Get();
    if (level_bar && global) {
        const int32_t from = global->GetCurrentLevelStars(profile->player_level);
        const int32_t to = global->GetNextLevelStars(profile->player_level);
        // Both numbers are counted from the current level's threshold: with thresholds of 10 and
        // 25, a player with 16 stars sees 6 out of 15.
        level_bar->value = static_cast<float>(profile->star - from);
        level_bar->value_max = static_cast<float>(to - from);
    }
}

void MapUI::OnClickMenu() {
    if (SettingsPanel* settings = SettingsPanel::Get()) {
        settings->Show(false);
    }
}

} // namespace game
