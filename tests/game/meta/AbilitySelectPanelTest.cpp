/*
 * Chooses which owned abilities come along on a run. A test sets up catalogue, profile and bans,
 * builds a panel with some number of slots, then starts the run, which stays paused behind the
 * panel when more than three abilities can be chosen. Taps toggle entries of selected_list, which
 * lasts across page turns. Confirming one to three picks adds them to the run, lets it go and
 * keeps them for the next showing. Setup has to come before StartRun, since the decision to ask is
 * made there.
 */
#include "RunPanelScene.h"

#include "game/meta/AbilityPicks.h"
#include "game/meta/AbilitySelectPanel.h"

#include <fstream>

namespace {

using game::AbilitySelectPanel;
using game::AbilityType;

class AbilitySelectPanelTest : public RunPanelScene {
protected:
    AbilitySelectPanel* panel = nullptr;

    // The number of slots is also the page size: eight abilities on six slots make two pages.
    void BuildPanel(int slots) {
        world.Build([&] {
            panel = MakePanel<AbilitySelectPanel>("Select");
            for (int i = 0; i < slots; ++i) {
                game::AbilityButton* b = ChoiceButton("");
                b->badge = world.CreateObject("New", &b->gameObject());
                panel->buttons.push_back(b);
            }
            panel->confirm_btn = MakeButton("Confirm");
            panel->prev_btn = MakeButton("PageBack");
            panel->next_btn = MakeButton("PageOn");
            panel->count_text = MakeText("Count");
        });
    }
    // Eight selector abilities, owned in catalogue order.
    static constexpr AbilityType kEight[] = {
        AbilityType::Tnt,  AbilityType::Donut,   AbilityType::Barrel,   AbilityType::Molotov,
        AbilityType::Bomb, AbilityType::CarRamp, AbilityType::HighJump, AbilityType::TntTriple};
    // Puts each type in the catalogue and in the profile at level 1. The order of kEight becomes
    // the order on the panel, which the page tests count on.
    void OwnEight() {
        for (AbilityType t : kEight) {
            Ability(t, true, true);
            profile().GetAbilities().Set(t, 1);
        }
    }
    // Finds only what the current page shows, so turn the page first for an ability further on.
    // Empty slots have no adata and are passed over. A type not found fails the test but does not
    // stop it.
    void Tap(AbilityType type) {
        for (game::AbilityButton* b : panel->buttons) {
            if (b->adata && b->adata->type == type) {
                b->OnClick();
                return;
            }
        }
        ADD_FAILURE() << "no button shows " << game::AbilityTypeName(type);
    }
    std::vector<AbilityType> Picked() const {
        std::vector<AbilityType> out;
        for (const game::AbilityData* a : panel->selected_list) {
            out.push_back(a->type);
        }
        return out;
    }
    // Owned in this order, each at the given level.
    void Own(std::initializer_list<std::pair<AbilityType, int32_t>> owned) {
        // The order of these calls matters: the panel lists abilities in the order they were first
        // owned, not in catalogue order.
        for (const auto& [type, lvl] : owned) {
            profile().GetAbilities().Set(type, lvl);
        }
    }
    // Reads the slots in button order and leaves out empty ones, so the length of the result is
    // the number of slots filled on this page.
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
    // RunFast is not up for choice: the run takes it without asking, and it gets no button.
    Ability(AbilityType::RunFast, false, false);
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
    // This is the order given to Own, without RunFast. Catalogue order would have put Tnt first.
    EXPECT_EQ(Shown(), (std::vector<AbilityType>{AbilityType::Donut, AbilityType::Tnt,
                                                 AbilityType::Molotov, AbilityType::Barrel}));
    Frames(1);
    EXPECT_FALSE(panel->confirm_btn->interactable); // none selected

    // These buttons do not exclude each other, so all four end up selected, one over the limit of
    // three.
    for (game::AbilityButton* b : panel->buttons) {
        b->OnClick();
    }
    Frames(1);
    EXPECT_FALSE(panel->confirm_btn->interactable); // four is one too many
    // Called directly, past the disabled button: OnClickConfirm has to check the count itself and
    // leave the run paused.
    panel->OnClickConfirm();
    EXPECT_TRUE(run->paused);

    panel->buttons[2]->OnClick(); // Molotov stays home
    Frames(1);
    EXPECT_TRUE(panel->confirm_btn->interactable);
    panel->OnClickConfirm();
    EXPECT_FALSE(run->paused);
    EXPECT_EQ(run->added_abilities, (std::set<AbilityType>{AbilityType::RunFast, AbilityType::Donut,
                                                           AbilityType::Tnt, AbilityType::Barrel}));
    // Checked without a frame in between: the button goes dead as soon as the choice is taken.
    EXPECT_FALSE(panel->confirm_btn->interactable);
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(AbilitySelectPanelTest, SlotsTakeTheFirstInMapOrderAndBannedOnesNeverShow) {
    for (AbilityType t : {AbilityType::Tnt, AbilityType::Donut, AbilityType::Barrel,
                          AbilityType::Molotov, AbilityType::Bomb}) {
        Ability(t, true, true);
    }
    // Set before StartRun, because both the count of choosable abilities and the slots leave
    // banned ones out.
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
    // Going through the owned list, HighJump and Donut are skipped, so Molotov, Tnt and Bomb fill
    // the three slots. Barrel is the fourth that can be chosen, which is why the panel still asks.
    EXPECT_EQ(Shown(), (std::vector<AbilityType>{AbilityType::Molotov, AbilityType::Tnt,
                                                 AbilityType::Bomb}));
    EXPECT_TRUE(run->added_abilities.empty());
}

// Exactly three is the edge: all of them fit, so the run takes them and does not pause.
TEST_F(AbilitySelectPanelTest, ThreeSelectorAbilitiesNeedNoChoice) {
    for (AbilityType t : {AbilityType::Tnt, AbilityType::Donut, AbilityType::Barrel}) {
        Ability(t, true, true);
    }
    Own({{AbilityType::Tnt, 1}, {AbilityType::Donut, 1}, {AbilityType::Barrel, 1}});
    BuildPanel(4);
    StartRun();
    EXPECT_FALSE(run->paused);
    EXPECT_EQ(run->added_abilities.size(), 3u);
    Frames(1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(AbilitySelectPanelTest, EveryOwnedAbilityIsOfferedOnPagesAndPicksSurvivePageTurns) {
    OwnEight();
    BuildPanel(6);
    std::vector<std::string> told;
    // Listens from before the run starts, so that the check on told below also proves there was no
    // other notice. The views are copied into strings because they need not outlive the call.
    world.OnNotice([&](std::string_view kind, std::string_view text) {
        told.push_back(std::string(kind) + " " + std::string(text));
    });
    StartRun();
    ASSERT_EQ(panel->PageCount(), 2);
    // Eight abilities on six slots: the first six here, the other two on the next page.
    EXPECT_EQ(Shown(), (std::vector<AbilityType>(kEight, kEight + 6)));
    EXPECT_TRUE(panel->next_btn->interactable);
    EXPECT_FALSE(panel->prev_btn->interactable);

    Tap(AbilityType::Donut);
    panel->OnClickNext();
    EXPECT_EQ(Shown(), (std::vector<AbilityType>{AbilityType::HighJump, AbilityType::TntTriple}));
    EXPECT_FALSE(panel->buttons[2]->gameObject().activeSelf()); // no third on the last page
    // TntTriple sits in the second slot, the one Donut was picked in on the first page. The page
    // turn must have cleared that button, or this tap would unselect it instead of picking.
    Tap(AbilityType::TntTriple);
    Frames(1);
    panel->OnClickPrev();
    Frames(1);
    // The same button now has to show Donut's state again, so picks belong to abilities and not to
    // buttons.
    EXPECT_TRUE(panel->buttons[1]->IsSelected()); // Donut, still picked
    EXPECT_EQ(Picked(), (std::vector<AbilityType>{AbilityType::Donut, AbilityType::TntTriple}));
    EXPECT_EQ(panel->CountMessage(), "2 of 3 picked");

    panel->OnClickConfirm();
    EXPECT_EQ(run->added_abilities,
              (std::set<AbilityType>{AbilityType::Donut, AbilityType::TntTriple}));
    EXPECT_EQ(told, (std::vector<std::string>{"run abilities Donut,TntTriple"}));
    EXPECT_EQ(game::AbilityPicks::Get(),
              (std::vector<AbilityType>{AbilityType::Donut, AbilityType::TntTriple}));
}

// Both wrong counts, none and four, get their own message, and confirming does nothing in either
// case.
TEST_F(AbilitySelectPanelTest, AWrongCountIsSaidPlainlyAndGoesNowhere) {
    OwnEight();
    BuildPanel(6);
    StartRun();
    Frames(1);
    EXPECT_EQ(panel->count_text->text, "Pick 1 to 3 to take along");
    panel->OnClickConfirm();
    EXPECT_TRUE(run->paused);

    for (AbilityType t :
         {AbilityType::Tnt, AbilityType::Donut, AbilityType::Barrel, AbilityType::Molotov}) {
        Tap(t);
    }
    Frames(1);
    EXPECT_EQ(panel->count_text->text,
              "Tnt, Donut, Barrel, Molotov\n4 picked, but only 3 fit: tap one to leave it");
    EXPECT_FALSE(panel->confirm_btn->interactable);
    panel->OnClickConfirm();
    EXPECT_TRUE(run->paused);
    EXPECT_TRUE(run->added_abilities.empty());
}

// An ability the panel never offered before wears a badge, until a run has
// started with it on offer; the one earned since then wears it next time.
TEST_F(AbilitySelectPanelTest, ANewlyOwnedAbilityIsPointedOutOnce) {
    OwnEight();
    // Leaves seven owned, still enough for the panel to ask. TntTriple stays in the catalogue, so
    // it can be earned later in the test.
    profile().GetAbilities().Remove(AbilityType::TntTriple);
    BuildPanel(6);
    StartRun();
    const auto badged = [this] {
        std::vector<AbilityType> out;
        for (const game::AbilityButton* b : panel->buttons) {
            if (b->adata && b->badge->activeSelf()) {
                out.push_back(b->adata->type);
            }
        }
        return out;
    };
    EXPECT_TRUE(badged().empty()) << "a first showing: all are new, none is pointed out";
    Tap(AbilityType::Tnt);
    Frames(1);
    // Confirming starts the run, and that is what marks the seven on offer as seen. It needs at
    // least one pick, hence the tap on Tnt.
    panel->OnClickConfirm();

    profile().GetAbilities().Set(AbilityType::TntTriple, 1);
    panel->ShowPanel(); // the next run
    EXPECT_EQ(badged(), std::vector<AbilityType>{AbilityType::TntTriple}) << "first, and marked";
    // Owned last, TntTriple would fall on the second page. Being new moves it to the very first
    // slot.
    EXPECT_EQ(panel->buttons[0]->adata->type, AbilityType::TntTriple);
    panel->OnClickNext();
    EXPECT_TRUE(badged().empty());
    // Eight abilities leave two for the second page, so the third slot is empty there.
    EXPECT_FALSE(panel->buttons[2]->badge->activeSelf()) << "an empty slot shows none";
}

// The picks of the last run (in this process, or in the file a former launch
// left) come back chosen, as far as this run can take them.
TEST_F(AbilitySelectPanelTest, TheLastPicksComeBackChosen) {
    struct Case {
        // Text written as the picks file before the panel is shown. Text that cannot be used must
        // give no picks rather than an error.
        const char* file; // what a former launch left; null: picked in this process
        std::vector<AbilityType> expected;
    };
    const Case cases[] = {
        {nullptr, {AbilityType::Barrel, AbilityType::TntTriple}},
        {R"({"picks":["TntTriple","Tnt"]})", {AbilityType::Tnt, AbilityType::TntTriple}},
        // Not owned, banned here, or no such ability: left out.
        {R"({"picks":["Sanitizer","Donut","Basebat","Molotov"]})", {AbilityType::Molotov}},
        {"not json at all", {}},
        {R"({"picks":"Tnt"})", {}},
    };
    OwnEight();
    // With Donut banned seven abilities remain to choose from, so the panel still has a choice to
    // offer.
    level.banned_abilities = {game::AbilityData::Get(AbilityType::Donut)};
    BuildPanel(6);
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "this process");
        // A fresh folder for each case keeps the picks of one from showing up in the next.
        engine::TempDataFolder folder; // a launch of its own
        engine::Services::SetDataFolder(&folder);
        if (c.file) {
            // The stream is a temporary, so the file is closed at the end of this statement,
            // before ShowPanel reads it.
            std::ofstream(game::AbilityPicks::FilePath()) << c.file;
        } else {
            game::AbilityPicks::Keep({AbilityType::TntTriple, AbilityType::Barrel});
        }
        panel->ShowPanel(); // as a retry shows it
        Frames(1);
        // Picks come back in the panel's order, not the stored one: TntTriple, Tnt in the file
        // gives Tnt, TntTriple here.
        EXPECT_EQ(Picked(), c.expected);
        // Restored picks count like tapped ones: one is enough to confirm at once, and none leaves
        // the button off.
        EXPECT_EQ(panel->confirm_btn->interactable, !c.expected.empty());
        // The services hold a pointer to the folder, so the fixture's own is put back before this
        // one is destroyed at the end of the pass.
        engine::Services::SetDataFolder(&services.data_folder);
    }
}

} // namespace
