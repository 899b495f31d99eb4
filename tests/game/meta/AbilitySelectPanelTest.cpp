/*
 * Checks the panel where the player picks which owned abilities to take into a run. Each test
 * fills the catalogue and the owned abilities first, builds the panel and then starts the run,
 * because starting is what decides whether a choice is needed. With more than three to choose
 * from, the run stays paused until one to three are confirmed; with three or fewer they are all
 * added at once.
 */
#include "RunPanelScene.h"

#include "game/meta/AbilitySelectPanel.h"

namespace {

using game::AbilitySelectPanel;
using game::AbilityType;

class AbilitySelectPanelTest : public RunPanelScene {
protected:
    AbilitySelectPanel* panel = nullptr;

    void BuildPanel(int slots) {
        world.Build([&] {
            panel = MakePanel<AbilitySelectPanel>("Select");
            // The buttons have no group, so several can be selected together.
            for (int i = 0; i < slots; ++i) {
                panel->buttons.push_back(ChoiceButton(""));
            }
            panel->confirm_btn = MakeButton("Confirm");
        });
    }
    // Owned in this order, each at the given level.
    void Own(std::initializer_list<std::pair<AbilityType, int32_t>> owned) {
        for (const auto& [type, lvl] : owned) {
            profile().GetAbilities().Set(type, lvl);
        }
    }
    // Lists the abilities in slot order and leaves out slots that were given none.
    std::vector<AbilityType> Shown() const {
        std::vector<AbilityType> out;
        for (const game::AbilityButton* b : panel->buttons) {
            if (b->adata) {
                out.push_back(b->adata->type);
            }
        }
        return out;
    }
};

TEST_F(AbilitySelectPanelTest, OneToThreeOfFourAreTakenAndTheRunStarts) {
    for (AbilityType t :
         {AbilityType::Tnt, AbilityType::Donut, AbilityType::Barrel, AbilityType::Molotov}) {
        Ability(t, true, true);
    }
    // With both flags off this ability is not one to choose: it joins the run without being asked
    // about.
    Ability(AbilityType::RunFast, false, false);
    // Owned in another order than the catalogue was filled, so the slots below show which of the
    // two orders is followed.
    Own({{AbilityType::Donut, 2},
         {AbilityType::Tnt, 1},
         {AbilityType::RunFast, 1},
         {AbilityType::Molotov, 1},
         {AbilityType::Barrel, 3}});
    BuildPanel(4);
    StartRun();

    // The run waits for the choice with only what is not to be chosen.
    EXPECT_TRUE(run->paused);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(run->added_abilities, std::set<AbilityType>{AbilityType::RunFast});
    EXPECT_EQ(Shown(), (std::vector<AbilityType>{AbilityType::Donut, AbilityType::Tnt,
                                                 AbilityType::Molotov, AbilityType::Barrel}));
    Frames(1);
    EXPECT_FALSE(panel->confirm_btn->interactable); // none selected

    for (game::AbilityButton* b : panel->buttons) {
        b->OnClick();
    }
    Frames(1);
    EXPECT_FALSE(panel->confirm_btn->interactable); // four is one too many
    // Called directly, past the greyed button: the method must itself refuse four and leave the
    // run paused.
    panel->OnClickConfirm();
    EXPECT_TRUE(run->paused);

    // A second tap takes the selection back, which brings the count from four to three.
    panel->buttons[2]->OnClick(); // Molotov stays home
    Frames(1);
    EXPECT_TRUE(panel->confirm_btn->interactable);
    panel->OnClickConfirm();
    EXPECT_FALSE(run->paused);
    EXPECT_EQ(run->added_abilities, (std::set<AbilityType>{AbilityType::RunFast, AbilityType::Donut,
                                                           AbilityType::Tnt, AbilityType::Barrel}));
    EXPECT_FALSE(panel->confirm_btn->interactable);
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(AbilitySelectPanelTest, SlotsTakeTheFirstInMapOrderAndBannedOnesNeverShow) {
    for (AbilityType t : {AbilityType::Tnt, AbilityType::Donut, AbilityType::Barrel,
                          AbilityType::Molotov, AbilityType::Bomb}) {
        Ability(t, true, true);
    }
    // The lookup by type needs the catalogue entries made just above.
    level.banned_abilities = {game::AbilityData::Get(AbilityType::Donut)};
    // HighJump is owned but has no catalogue entry.
    Own({{AbilityType::Molotov, 1},
         {AbilityType::HighJump, 1},
         {AbilityType::Donut, 1},
         {AbilityType::Tnt, 1},
         {AbilityType::Bomb, 1},
         {AbilityType::Barrel, 1}});
    BuildPanel(3);
    StartRun();
    // Of the six owned, HighJump and Donut drop out. Molotov, Tnt and Bomb take the three slots,
    // and Barrel, the last owned, finds none left.
    EXPECT_EQ(Shown(), (std::vector<AbilityType>{AbilityType::Molotov, AbilityType::Tnt,
                                                 AbilityType::Bomb}));
    // Four could still be chosen, one more than a run takes, so nothing is added before the player
    // confirms.
    EXPECT_TRUE(run->added_abilities.empty());
}

TEST_F(AbilitySelectPanelTest, ThreeSelectorAbilitiesNeedNoChoice) {
    for (AbilityType t : {AbilityType::Tnt, AbilityType::Donut, AbilityType::Barrel}) {
        Ability(t, true, true);
    }
    Own({{AbilityType::Tnt, 1}, {AbilityType::Donut, 1}, {AbilityType::Barrel, 1}});
    BuildPanel(4);
    StartRun();
    EXPECT_FALSE(run->paused);
    // Three is the most a run takes, so all of them go in and there is nothing to decide.
    EXPECT_EQ(run->added_abilities.size(), 3u);
    Frames(1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

} // namespace
