/*
 * Checks a reward from offer to payout. GiveReward fills in the amounts and shows the panel;
 * OnClickClaim then adds them to the profile, stamps the time, saves and hides. The fixture wires
 * the panel's texts and images by hand, and each test works on the one panel that SetUp built.
 */
#include "../ui/PanelScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/RewardPanel.h"

namespace {

class RewardPanelTest : public PanelScene {
protected:
    game::RewardPanel* panel = nullptr;
    void SetUp() override {
        PanelScene::SetUp();
        panel = MakePanel<game::RewardPanel>("Reward");
        panel->cash_txt = world.CreateObject("Cash", root)->AddComponent<engine::Text>();
        panel->star_txt = world.CreateObject("Stars", root)->AddComponent<engine::Text>();
        panel->cash_img = world.CreateObject("CashIcon", root)->AddComponent<engine::Image>();
        panel->star_img = world.CreateObject("StarIcon", root)->AddComponent<engine::Image>();
        Frames(1); // settles hidden, as in its scene
    }
};

TEST_F(RewardPanelTest, TheDailyGiftShowsOnlyTheCash) {
    panel->GiveReward(1000, 0);
    EXPECT_EQ(panel->cash_txt->text, "$1000");
    EXPECT_TRUE(panel->cash_txt->enabled());
    EXPECT_TRUE(panel->cash_img->enabled());
    EXPECT_FALSE(panel->star_txt->enabled());
    EXPECT_FALSE(panel->star_img->enabled());
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(panel->gameObject().activeSelf());

    // A new offer without a claim in between replaces the first: the zero cash amount turns off
    // the cash text that the previous call had turned on.
    panel->GiveReward(0, 2);
    EXPECT_EQ(panel->star_txt->text, "2");
    EXPECT_FALSE(panel->cash_txt->enabled());
    EXPECT_TRUE(panel->star_img->enabled());
}

TEST_F(RewardPanelTest, ClaimingPaysSavesAndRestartsTheClock) {
    profile().cash = 250;
    profile().star = 4;
    profile().player_level = 1;
    // Moves the clock by 259200 seconds, so a last_reward still holding the starting time could
    // not pass for the claim time.
    services.clock.Advance(3 * 86400.0);
    const engine::DateTime claimed_at = services.clock.Now();
    panel->GiveReward(1000, 3);
    Seconds(0.5f);
    panel->OnClickClaim();

    EXPECT_EQ(profile().cash, 1250);
    EXPECT_EQ(profile().star, 7);
    EXPECT_EQ(profile().player_level, 1); // claiming does not level up
    EXPECT_EQ(profile().last_reward.ticks, claimed_at.ticks);
    EXPECT_EQ(panel->nb_cash, 0);
    EXPECT_EQ(panel->nb_stars, 0);
    EXPECT_FALSE(panel->IsVisible());
    // The panel counts as hidden from the click on, but its object may stay active while it hides,
    // so that is checked only after a further 0.6 s.
    Seconds(0.6f);
    EXPECT_FALSE(panel->gameObject().activeSelf());

    const auto saved = SavedProfile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->cash, 1250);
    EXPECT_EQ(saved->star, 7);
    EXPECT_EQ(saved->last_reward.ticks, claimed_at.ticks);
}

TEST_F(RewardPanelTest, ASecondClaimPaysNothingMore) {
    panel->GiveReward(1000, 0);
    panel->OnClickClaim();
    // The first claim zeroed the amounts on the panel, so this one adds 0 and the cash stays at
    // 1000.
    panel->OnClickClaim();
    EXPECT_EQ(profile().cash, 1000);
}

} // namespace
