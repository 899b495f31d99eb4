/*
 * Checks the in-run HUD against a live run: ability slots being granted, cooling down and fired,
 * and labels, bars and hints following the run's numbers and state. A test first fills in the
 * level, then BuildHud wires up a HUD, then StartRun begins the run it reads from. After that a
 * test changes the run or sends input, and usually steps a frame before reading the widgets,
 * because the display is refreshed as frames pass. Some tests write a slot's timer directly to
 * reach a moment of the cooldown without waiting for it.
 */
#include "../meta/RunPanelScene.h"

#include "engine/input/Key.h"
#include "engine/ui/AlphaGroup.h"
#include "game/core/AbilityButtonGame.h"
#include "game/core/GameplayUI.h"
#include "game/ui/IconBar.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/RollValueFX.h"
#include "game/ui/UIPanel.h"

#include <cmath>
#include <limits>

namespace {

using game::AbilityButtonGame;
using game::AbilityType;
using game::GameplayUI;

// The base scene supplies the world, level, run and input that the tests use; this class adds the
// HUD. hud stays null until BuildHud has run, so Slot must not be called before it.
class GameplayUITest : public RunPanelScene {
protected:
    GameplayUI* hud = nullptr;
    // Same object as hud->button_group, kept here so a test can see whether the slots are switched
    // on or off as a group.
    engine::GameObject* buttons = nullptr;

    // The HUD as the run scene lays it out, reduced to its working parts.
    void BuildHud() {
        // Fields are assigned after AddComponent, yet the alphas and the hidden slots are already
        // right when BuildHud returns, so the components set themselves up once this callback is
        // done. Keep the wiring inside it.
        world.Build([&] {
            engine::GameObject* o = world.CreateObject("HUD", root);
            hud = o->AddComponent<GameplayUI>();
            hud->gameplay_ui = world.CreateObject("Play", o)->AddComponent<engine::AlphaGroup>();
            hud->breaking_news = world.CreateObject("News", o)->AddComponent<engine::AlphaGroup>();
            hud->level_txt = MakeText("Level");
            hud->star_txt = MakeText("Stars");
            hud->cash_icon = world.CreateObject("CashIcon", root)->AddComponent<engine::Image>();
            engine::GameObject* cash = world.CreateObject("Cash", root);
            // The roller's own text pointer is not assigned here although the tests read
            // cash_txt->text, so the Text has to sit on the same object for the roller to pick up.
            cash->AddComponent<engine::Text>();
            hud->cash_txt = cash->AddComponent<game::RollValueFX>();
            hud->distance_bar = world.CreateObject("Bar", root)->AddComponent<game::ProgressBar>();
            hud->zorbel_bar = world.CreateObject("Zorbels", root)->AddComponent<game::IconBar>();
            hud->jet_title = world.CreateObject("Jet", root)->AddComponent<engine::Image>();
            buttons = world.CreateObject("Buttons", root);
            hud->button_group = buttons;
            // The order of creation matters: the position in ability_btns is the order in which
            // abilities fill the slots and the number the keys select.
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* slot = world.CreateObject("Slot", buttons);
                auto* b = slot->AddComponent<AbilityButtonGame>();
                b->button = slot->AddComponent<engine::Button>();
                b->icon = world.CreateObject("Icon", slot)->AddComponent<engine::Image>();
                b->fill = world.CreateObject("Fill", slot)->AddComponent<engine::Image>();
                hud->ability_btns.push_back(b);
            }
            // Iterates over the addresses of the two HUD fields, so that each pass stores its new
            // panel straight into tutorial1 or tutorial2.
            for (game::UIPanel** tuto : {&hud->tutorial1, &hud->tutorial2}) {
                engine::GameObject* t = world.CreateObject("Hint", o);
                t->AddComponent<engine::AlphaGroup>();
                *tuto = t->AddComponent<game::UIPanel>();
            }
        });
    }

    AbilityButtonGame* Slot(size_t i) const { return hud->ability_btns[i]; }
    // The w component of the colour is its opacity, which is how the HUD dims an icon.
    static float IconAlpha(const AbilityButtonGame* b) { return b->icon->colour.w; }
};

TEST_F(GameplayUITest, SlotsFillInGrantOrderAndOnlyButtonAbilitiesBeyondTheLastGetNone) {
    auto* tnt = Ability(AbilityType::Tnt, true, true, 4.0f);
    auto* run_fast = Ability(AbilityType::RunFast, false, false);
    auto* donut = Ability(AbilityType::Donut, true, true);
    Ability(AbilityType::Barrel, true, true);
    Ability(AbilityType::Molotov, true, true);
    // Barrel and Molotov are left out on purpose: they exist as abilities but are granted later,
    // during the run, to fill the last slot and then overflow.
    level.level_abilities = {tnt, run_fast, donut};
    BuildHud();
    EXPECT_FALSE(Slot(0)->gameObject().activeSelf()); // free slots are hidden
    StartRun();

    EXPECT_EQ(Slot(0)->ability, tnt);
    EXPECT_EQ(Slot(0)->icon->sprite, "icon_Tnt");
    EXPECT_FLOAT_EQ(Slot(0)->cooldown, 4.0f);
    // Donut is third in the level's list but lands in the second slot, because the passive RunFast
    // before it uses none up.
    EXPECT_EQ(Slot(1)->ability, donut);
    EXPECT_TRUE(Slot(1)->gameObject().activeSelf());
    EXPECT_FALSE(Slot(2)->gameObject().activeSelf());
    EXPECT_FALSE(hud->HasAbilityButton(AbilityType::RunFast)); // passive: no button

    hud->AddAbilityButton(AbilityType::Tnt);  // already held
    hud->AddAbilityButton(AbilityType::Bomb); // not in the catalogue
    // ability_index is the number of slots taken, here Tnt and Donut. Neither a duplicate nor an
    // unknown ability may advance it, or a slot would be skipped.
    EXPECT_EQ(hud->ability_index, 2);
    // Barrel takes slot 2 and raises the index to 3. Molotov then finds no slot left, so its
    // lookup gives null and the index stays at 3 instead of running past the array.
    run->AddAbility(AbilityType::Barrel, 1);
    run->AddAbility(AbilityType::Molotov, 1);
    EXPECT_EQ(hud->GetAbilityButton(AbilityType::Barrel), Slot(2));
    EXPECT_EQ(hud->GetAbilityButton(AbilityType::Molotov), nullptr);
    EXPECT_EQ(hud->ability_index, 3);
}

TEST_F(GameplayUITest, ReadyIsStrictAndTheOverlayEmptiesOverTheCooldown) {
    level.level_abilities = {Ability(AbilityType::Tnt, true, true, 5.0f)};
    BuildHud();
    StartRun();
    AbilityButtonGame* b = Slot(0);
    // A newly granted ability waits a whole cooldown.
    EXPECT_FALSE(b->CanUse());
    EXPECT_FLOAT_EQ(IconAlpha(b), 0.2f);
    EXPECT_FALSE(b->button->interactable);

    // Exactly 5.0 on a 5 second cooldown is still not ready; the next line moves to the smallest
    // float above 5.0, which is.
    b->timer = b->cooldown;
    EXPECT_FALSE(b->CanUse());
    b->timer = std::nextafter(b->cooldown, 10.0f);
    EXPECT_TRUE(b->CanUse());
    // CanUse answers from the timer at once, but the icon, the button and the overlay change only
    // when a frame refreshes them.
    Frames(1);
    EXPECT_FLOAT_EQ(IconAlpha(b), 1.0f);
    EXPECT_TRUE(b->button->interactable);
    EXPECT_FLOAT_EQ(b->fill->fillAmount(), 0.0f);

    b->button->Click();
    Frames(1);
    EXPECT_NEAR(b->fill->fillAmount(), 1.0f, 0.01f);
    EXPECT_FALSE(b->button->interactable);
    // Half of the 5 second cooldown. The tolerance of 0.01 is worth 0.05 s, which leaves room for
    // the frame already stepped after the click.
    Seconds(2.5f);
    EXPECT_NEAR(b->fill->fillAmount(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(IconAlpha(b), 0.2f);
}

TEST_F(GameplayUITest, AZeroCooldownIsReadyAtOnceWithoutARatioThatIsNotANumber) {
    level.level_abilities = {Ability(AbilityType::Tnt, true, true, 0.0f)};
    BuildHud();
    StartRun();
    AbilityButtonGame* b = Slot(0);
    // Calls the handler itself, and the ratio is read before a frame has passed: with timer and
    // cooldown both zero, a plain division would be 0 / 0.
    b->OnClick();
    EXPECT_TRUE(std::isfinite(b->GetThrowTimerPercent()));
    // Ready means strictly more than the cooldown, so even a cooldown of zero needs one frame to
    // lift the timer above it.
    Frames(1);
    EXPECT_TRUE(b->CanUse());
    EXPECT_TRUE(std::isfinite(b->GetThrowTimerPercent()));
    EXPECT_FLOAT_EQ(b->fill->fillAmount(), 0.0f);
}

TEST_F(GameplayUITest, KeysPressTheirSlotEvenWhileItCoolsDown) {
    level.level_abilities = {Ability(AbilityType::Tnt, true, true),
                             Ability(AbilityType::Donut, true, true),
                             Ability(AbilityType::Barrel, true, true)};
    BuildHud();
    StartRun();
    const struct {
        engine::Key key;
        size_t slot;
    } cases[] = {{engine::Key::Space, 0},
                 {engine::Key::Num1, 0},
                 {engine::Key::Num2, 1},
                 {engine::Key::Num3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // Every timer is put back to 1 for each key, so a press from the previous case cannot pass
        // for this one.
        for (size_t i = 0; i < 3; ++i) {
            Slot(i)->timer = 1.0f; // cooling down: the button itself would refuse
        }
        input.PressKey(c.key);
        for (size_t i = 0; i < 3; ++i) {
            if (i == c.slot) {
                // A press restarts the slot's timer near zero, while the other slots have run on
                // past 1. That tells the pressed slot apart without looking at what the ability
                // did.
                EXPECT_LT(Slot(i)->timer, 0.1f);
            } else {
                EXPECT_GT(Slot(i)->timer, 1.0f);
            }
        }
    }
}

TEST_F(GameplayUITest, AKeyForASlotWithoutAnAbilityDoesNothing) {
    level.level_abilities = {Ability(AbilityType::Tnt, true, true)};
    BuildHud();
    StartRun();
    Slot(0)->timer = 1.0f;
    input.PressKey(engine::Key::Num2).PressKey(engine::Key::Num3);
    EXPECT_GT(Slot(0)->timer, 1.0f);
    EXPECT_EQ(Slot(1)->ability, nullptr);
    // The empty slot's timer has not moved although frames have passed, so its clock does not run
    // until it holds an ability.
    EXPECT_FLOAT_EQ(Slot(1)->timer, 0.0f);
}

TEST_F(GameplayUITest, TheHudFollowsTheRun) {
    level.cash_reward = 0;
    level.win_distance = 300.0f;
    BuildHud();
    // Read before StartRun, so these are the values the HUD sets up by itself, before any frame of
    // the run.
    EXPECT_FLOAT_EQ(hud->gameplay_ui->alpha(), 0.0f); // the intro overlay covers the start
    EXPECT_FLOAT_EQ(hud->breaking_news->alpha(), 1.0f);
    StartRun();

    EXPECT_EQ(hud->level_txt->text, "FIRST JOB");
    EXPECT_FLOAT_EQ(hud->distance_bar->value_max, 300.0f);
    EXPECT_EQ(hud->cash_txt->target_value, 0); // nothing picked up yet
    // Without an intro shot the HUD takes over on the first frame.
    EXPECT_TRUE(hud->started);
    EXPECT_FLOAT_EQ(hud->gameplay_ui->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(hud->breaking_news->alpha(), 0.0f);

    // Changes the run's own counters and leaves the HUD alone; the single frame below has to carry
    // all three over to the widgets.
    run->AddCash(500);
    run->star_collected = 4;
    run->zorbel_collected = 2;
    Frames(1);
    EXPECT_TRUE(hud->cash_icon->enabled());
    EXPECT_TRUE(hud->cash_txt->text->enabled());
    EXPECT_EQ(hud->cash_txt->target_value, 500);
    EXPECT_LT(hud->cash_txt->current_value, 500); // rolls there
    EXPECT_EQ(hud->star_txt->text, "4");
    EXPECT_EQ(hud->zorbel_bar->value, 2);
    EXPECT_EQ(hud->zorbel_bar->max_value, 3);

    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_FALSE(hud->jet_title->gameObject().activeSelf());
    run->SetState(game::GameState::JetView);
    Frames(1);
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_TRUE(hud->jet_title->gameObject().activeSelf());
}

TEST_F(GameplayUITest, TheRunsCashStartsAtNothingTakenNotAtTheRewardToEarn) {
    level.cash_reward = 1000;
    BuildHud();
    StartRun();
    // Ten frames give the rolling number time to move. Had the 1000 reward been taken as its
    // target, current_value would no longer be 0.
    Frames(10);
    EXPECT_EQ(hud->cash_txt->current_value, 0);
    EXPECT_TRUE(hud->cash_txt->text->enabled());
}

TEST_F(GameplayUITest, TheLevelsHintShowsWhileTheFingerIsUp) {
    // 0 and 3 match neither hint, so both panels must stay hidden for them.
    for (const int tuto : {0, 1, 2, 3}) {
        SCOPED_TRACE(tuto);
        level.show_tuto = tuto;
        BuildHud();
        StartRun();
        Seconds(0.6f);
        EXPECT_EQ(hud->tutorial1->IsVisible(), tuto == 1);
        EXPECT_EQ(hud->tutorial2->IsVisible(), tuto == 2);
        if (tuto == 1) {
            input.Press({540, 400});
            EXPECT_FALSE(hud->tutorial1->IsVisible());
            input.Release();
            EXPECT_TRUE(hud->tutorial1->IsVisible());
            // Pressing and releasing showed their effect without an extra step, but the end of the
            // run reaches the hint only with the next frame.
            run->EndGame();
            Frames(1);
            EXPECT_FALSE(hud->tutorial1->IsVisible());
        }
        // The fixture is reused for the next value, so the old HUD and run must be gone before
        // BuildHud and StartRun make new ones; the frame afterwards lets the removal finish.
        world.Destroy(&hud->gameObject());
        world.Destroy(&run->gameObject());
        Frames(1);
    }
}

} // namespace
