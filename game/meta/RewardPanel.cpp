/*
 * Holds an offered gift until the player claims it, then pays it into the profile, restarts the
 * gift clock and saves.
 */
#include "game/meta/RewardPanel.h"

#include "engine/services/Clock.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"

#include <string>

namespace game {

void RewardPanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void RewardPanel::OnDestroy() {
    Release();
}

void RewardPanel::GiveReward(int32_t cash, int32_t stars) {
    nb_cash = cash;
    nb_stars = stars;
    if (cash_txt) {
        cash_txt->text = "$" + std::to_string(cash);
        // An amount of zero hides its text and image, so a gift of 1000 cash and 0 stars shows the
        // cash alone.
        cash_txt->SetEnabled(cash > 0);
    }
    if (cash_img) {
        cash_img->SetEnabled(cash > 0);
    }
    if (star_txt) {
        star_txt->text = std::to_string(stars);
        star_txt->SetEnabled(stars > 0);
    }
    if (star_img) {
        star_img->SetEnabled(stars > 0);
    }
    Show(false);
}

void RewardPanel::OnClickClaim() {
    if (PlayerData* profile = PlayerData::Get()) {
        profile->AddCash(nb_cash);
        profile->AddStars(nb_stars);
        // Set before Save, so the payment and the new waiting time are stored together.
        profile->last_reward = engine::Services::Clock().Now();
        profile->Save();
    }
    // Emptied so that a second tap while the panel fades out adds nothing more.
    nb_cash = 0;
    nb_stars = 0;
    Hide(false);
}

} // namespace game
