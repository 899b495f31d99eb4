/*
 * Offers abilities at the end of a run and checks that the one confirmed reaches the profile. Each
 * test fills level.ability_choices, shows the panel, taps buttons and confirms. Choices already at
 * their top level drop out first, and the number left decides what happens: none goes on at once,
 * one is locked in, more leave a free pick. The tests step a frame between a tap and the checks on
 * texts and the confirm button.
 */
#include "RunPanelScene.h"

#include "game/meta/AbilityNewPanel.h"

namespace {

using game::AbilityNewPanel;
using game::AbilityType;

class AbilityNewPanelTest : public RunPanelScene {
protected:
    AbilityNewPanel* panel = nullptr;
    game::AbilityData* a = nullptr;
    game::AbilityData* b = nullptr;
    game::AbilityData* c = nullptr;

    void SetUp() override {
        RunPanelScene::SetUp();
        // The last argument is the top level: Tnt stops at 2, Donut at 1, Barrel at 3. Setting the
        // profile to that number takes an ability off the offer.
        a = Ability(AbilityType::Tnt, true, true, 5.0f, 2);
        b = Ability(AbilityType::Donut, true, true, 5.0f, 1);
        c = Ability(AbilityType::Barrel, true, true, 5.0f, 3);
        world.Build([&] {
            panel = MakePanel<AbilityNewPanel>("New");
            panel->title = MakeText("Title");
            panel->desc = MakeText("Desc");
            panel->button1 = ChoiceButton("new");
            panel->button2 = ChoiceButton("new");
            panel->confirm_button = MakeButton("Confirm");
        });
        StartRun();
    }
    // The run has been paid and the next scene asked for.
    bool WentOn() { return profile().level == 1; }
};

// With Tnt at 2 of 2, Donut and Barrel move up into the two buttons and keep their order in the
// list.
TEST_F(AbilityNewPanelTest, TwoOffersSkipTheMaxedOneAndTheTapPicksOne) {
    profile().GetAbilities().Set(AbilityType::Tnt, 2); // at its maximum
    level.ability_choices = {a, b, c};
    panel->ShowPanel(&level);
    Frames(1);
    EXPECT_EQ(panel->title->text, "Pick one!");
    EXPECT_EQ(panel->button1->adata, b);
    EXPECT_EQ(panel->button2->adata, c);
    EXPECT_FALSE(panel->button1->IsSelected());
    EXPECT_FALSE(panel->confirm_button->interactable);
    EXPECT_EQ(panel->desc->text, "");

    panel->button2->OnClick();
    Frames(1);
    EXPECT_EQ(panel->desc->text, c->desc);
    EXPECT_TRUE(panel->confirm_button->interactable);
    panel->button1->OnClick(); // the group keeps the choice single
    Frames(1);
    EXPECT_FALSE(panel->button2->IsSelected());
    EXPECT_EQ(panel->desc->text, b->desc);
    panel->button1->OnClick(); // a second tap clears it
    Frames(1);
    EXPECT_EQ(panel->desc->text, "");
    EXPECT_FALSE(panel->confirm_button->interactable);

    panel->OnClickConfirm(); // nothing selected: nothing taken
    EXPECT_FALSE(WentOn());
    // No frame passes between this tap and the confirm, so confirming has to act on the selection
    // as it stands now.
    panel->button2->OnClick();
    panel->OnClickConfirm();
    EXPECT_EQ(profile().GetAbilityLevel(AbilityType::Barrel), 1);
    EXPECT_EQ(profile().GetAbilityLevel(AbilityType::Donut), 0);
    EXPECT_TRUE(WentOn());
}

// Three buttons offer three choices side by side, about the middle; two stand
// closer in, and the third button is hidden.
TEST_F(AbilityNewPanelTest, EveryChoiceHasAButtonSideBySide) {
    game::AbilityButton* third = nullptr;
    world.Build([&] { third = ChoiceButton("new"); });
    // The third button is handed over before ShowPanel, which fills and places the buttons.
    panel->button3 = third;
    panel->spacing = 300.0f;
    const auto x = [](const game::AbilityButton* b) {
        return b->gameObject().GetComponent<engine::RectTransform>()->anchored_position.x;
    };
    level.ability_choices = {a, b, c};
    panel->ShowPanel(&level);
    Frames(1);
    EXPECT_EQ(panel->button1->adata, a);
    EXPECT_EQ(panel->button2->adata, b);
    EXPECT_EQ(third->adata, c);
    EXPECT_EQ(panel->title->text, "Pick one!");
    // Neighbours stand one spacing apart and the row is centred on 0, so three buttons at 300 give
    // -300, 0 and 300.
    EXPECT_FLOAT_EQ(x(panel->button1), -300.0f);
    EXPECT_FLOAT_EQ(x(panel->button2), 0.0f);
    EXPECT_FLOAT_EQ(x(third), 300.0f);
    third->OnClick();
    Frames(1);
    EXPECT_EQ(panel->desc->text, c->desc);
    panel->OnClickConfirm();
    EXPECT_EQ(profile().GetAbilityLevel(AbilityType::Barrel), 1);
    EXPECT_TRUE(WentOn());
}

TEST_F(AbilityNewPanelTest, TwoOfThreeButtonsStandAboutTheMiddle) {
    game::AbilityButton* third = nullptr;
    world.Build([&] { third = ChoiceButton("new"); });
    panel->button3 = third;
    panel->spacing = 300.0f;
    level.ability_choices = {b, c};
    panel->ShowPanel(&level);
    Frames(1);
    // Two buttons at a spacing of 300 stand half of it either side of the middle: -150 and 150.
    EXPECT_FLOAT_EQ(
        panel->button1->gameObject().GetComponent<engine::RectTransform>()->anchored_position.x,
        -150.0f);
    EXPECT_FALSE(third->gameObject().activeSelf());
    EXPECT_EQ(third->adata, nullptr);
}

TEST_F(AbilityNewPanelTest, ASingleOfferIsCentredLockedAndTakenOnce) {
    profile().GetAbilities().Set(AbilityType::Tnt, 1);
    // One entry for each level, starting at level 1: 5 s at level 1, 4 s at level 2. Owned at
    // level 1, Tnt would rise to 2, so the description compares these two.
    a->level_cooldown = {5.0f, 4.0f}; // what taking it again adds
    level.ability_choices = {a};
    auto* rect = panel->button1->gameObject().GetComponent<engine::RectTransform>();
    // Read before the panel is shown, because centring may change x but must leave the height
    // alone.
    const float y = rect->anchored_position.y;
    panel->ShowPanel(&level);
    Frames(1);
    EXPECT_EQ(panel->title->text, "New Power!");
    EXPECT_FLOAT_EQ(rect->anchored_position.x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchored_position.y, y);
    EXPECT_TRUE(panel->button1->IsSelected());
    EXPECT_FALSE(panel->button1->button->interactable); // cannot be refused
    EXPECT_FALSE(panel->button2->gameObject().activeSelf());
    EXPECT_TRUE(panel->confirm_button->interactable);
    EXPECT_EQ(panel->desc->text, a->desc + "\nLevel 2: ready every 4 s instead of 5 s");

    panel->OnClickConfirm();
    panel->OnClickConfirm(); // a second tap during the fade-out
    // Level 1 rises to 2 once. WentOn compares the profile's level with exactly 1, so a run paid
    // twice would fail as well.
    EXPECT_EQ(profile().GetAbilityLevel(AbilityType::Tnt), 2);
    EXPECT_TRUE(WentOn());
    EXPECT_FALSE(panel->IsVisible());
}

// Tnt is at 2 of 2 and Donut at 1 of 1, so nothing is left. No frame is stepped: ShowPanel itself
// must go on, without filling a button.
TEST_F(AbilityNewPanelTest, NoOfferGoesOnAtOnce) {
    profile().GetAbilities().Set(AbilityType::Tnt, 2);
    profile().GetAbilities().Set(AbilityType::Donut, 1);
    level.ability_choices = {a, b};
    panel->ShowPanel(&level);
    EXPECT_TRUE(WentOn());
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(panel->button1->adata, nullptr);
}

} // namespace
