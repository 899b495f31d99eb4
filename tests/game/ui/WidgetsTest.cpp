/*
 * Runs the small widgets frame by frame and compares what they display with tables and hand-worked
 * numbers. The two bars are tested by writing their public fields and stepping one frame, after
 * which the images and label must match. The rolling number and the pop-up text change over many
 * frames, so each has a fixture that builds the object with its text and tests that step it to
 * chosen moments. All of them run on the fixed 0.02 s frame of the shared panel scene.
 */
#include "PanelScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/IconBar.h"
#include "game/ui/LivelyText.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/RollValueFX.h"

#include <string>
#include <vector>

namespace {

using WidgetsTest = PanelScene;

TEST_F(WidgetsTest, ProgressBarFillsAndLabelsTheRatio) {
    engine::GameObject* o = world.CreateObject("Bar", root);
    auto* bar = o->AddComponent<game::ProgressBar>();
    bar->fill = world.CreateObject("Fill", o)->AddComponent<engine::Image>();
    bar->amount = world.CreateObject("Label", o)->AddComponent<engine::Text>();
    struct Case {
        float value, max;
        float fill;
        const char* label;
    };
    // The fill is value over maximum, held between 0 and 1, while the label shows both numbers
    // rounded but not clamped: 600 of 500 fills the bar and still reads 600/500. The fill uses the
    // unrounded numbers, so 249.5 of 499.6 is about 0.4994 although the label reads 250/500. A
    // maximum of zero gives a full bar for a positive value and an empty one for zero.
    const Case cases[] = {
        {120.0f, 500.0f, 0.24f, "120/500"}, {600.0f, 500.0f, 1.0f, "600/500"},
        {0.0f, 500.0f, 0.0f, "0/500"},      {249.5f, 499.6f, 249.5f / 499.6f, "250/500"},
        {-3.0f, 100.0f, 0.0f, "-3/100"},    {12.0f, 0.0f, 1.0f, "12/0"},
        {0.0f, 0.0f, 0.0f, "0/0"},
    };
    for (const Case& c : cases) {
        bar->value = c.value;
        bar->value_max = c.max;
        Frames(1);
        EXPECT_NEAR(bar->fill->fillAmount(), c.fill, 1e-5f) << c.label;
        EXPECT_EQ(bar->amount->text, c.label);
    }
}

TEST_F(WidgetsTest, ProgressBarWithoutItsPartsStillRuns) {
    auto* bar = world.CreateObject("Bar", root)->AddComponent<game::ProgressBar>();
    // Neither fill nor label is set, so the frames below run the bar with both pointers missing.
    bar->value = 50.0f;
    Frames(2);
    EXPECT_EQ(bar->rect, nullptr); // no rectangle on this object, and nothing broke
}

TEST_F(WidgetsTest, IconBarShowsACountOutOfAMaximum) {
    engine::GameObject* o = world.CreateObject("Icons", root);
    auto* bar = o->AddComponent<game::IconBar>();
    for (int i = 0; i < 3; ++i) {
        bar->icons.push_back(world.CreateObject("Icon", o)->AddComponent<engine::Image>());
    }
    bar->sprite_full = "full";
    struct Case {
        int value, max;
        std::string empty_sprite;
        std::vector<std::string> shown; // per icon: sprite, "off" for inactive, "" for disabled
    };
    // Icons below the value are full, those from there up to the maximum are empty, and those past
    // the maximum are switched off. The maximum wins over the value: with 5 of 2 the first two are
    // full and the third is off. Without an empty sprite the image is disabled while its object
    // stays active.
    const Case cases[] = {
        {1, 3, "empty", {"full", "empty", "empty"}},
        {0, 3, "", {"", "", ""}},
        {2, 3, "", {"full", "full", ""}},
        {2, 5, "empty", {"full", "full", "empty"}}, // more than there are icons
        {5, 2, "empty", {"full", "full", "off"}},   // more than the maximum
        {3, 0, "empty", {"off", "off", "off"}},
    };
    // One bar goes through all the rows, so each row also has to undo the last: the second
    // disables all three images and the third needs two of them back.
    for (const Case& c : cases) {
        bar->value = c.value;
        bar->max_value = c.max;
        bar->sprite_empty = c.empty_sprite;
        Frames(1);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            engine::Image* icon = bar->icons[i];
            std::string seen;
            if (!icon->gameObject().activeSelf()) {
                seen = "off";
            } else if (icon->enabled()) {
                seen = icon->sprite;
            }
            EXPECT_EQ(seen, c.shown[i]) << "value " << c.value << " max " << c.max << " icon " << i;
        }
    }
}

class RollTest : public PanelScene {
protected:
    game::RollValueFX* roll = nullptr;
    void SetUp() override {
        PanelScene::SetUp();
        engine::GameObject* o = world.CreateObject("Cash", root);
        // The text goes on first, so it is already there for the roll component that shows its
        // number in it.
        o->AddComponent<engine::Text>();
        roll = o->AddComponent<game::RollValueFX>();
    }
    // Steps frames, recording every value shown.
    std::vector<int> Watch(int frames) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            seen.push_back(roll->current_value);
            EXPECT_EQ(roll->text->text, std::to_string(roll->current_value));
        }
        return seen;
    }
};

TEST_F(RollTest, RollsUpAtItsSpeedAndStopsOnTheTarget) {
    roll->SetValueInstant(100);
    EXPECT_EQ(roll->text->text, "100");
    roll->SetValueRoll(1100);
    const std::vector<int> seen = Watch(60);
    EXPECT_EQ(seen[0], 120); // 1000 a second, 0.02 s a frame
    // Twenty-five frames of 20 on top of the starting 100.
    EXPECT_EQ(seen[24], 600);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], seen[i - 1]);
        EXPECT_LE(seen[i], 1100);
    }
    // The target is reached at frame 50; the ten frames left over show that the value stays there.
    EXPECT_EQ(seen.back(), 1100);
}

TEST_F(RollTest, RollsDownAtTheSameSpeedWithoutOvershooting) {
    roll->SetValueInstant(1000);
    // Writing the target field directly is enough to start a roll. The gap of 530 is 26.5 steps of
    // 20, so an unlimited 27th step would land on 460, below the target.
    roll->target_value = 470;
    const std::vector<int> seen = Watch(40);
    EXPECT_EQ(seen[0], 980);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i], seen[i - 1]);
        EXPECT_GE(seen[i], 470);
    }
    EXPECT_EQ(seen.back(), 470);
}

TEST_F(RollTest, SmallGapsAndOddSpeedsLandExactly) {
    roll->speed = 333.0f;
    roll->SetValueInstant(0);
    // At 333 a second a frame moves 6.66, so the steps are not whole numbers. The list covers gaps
    // smaller than one step (7 to 3, -25 to -24), a change of sign, and a longest run of 1026,
    // about 155 frames out of the 300 watched.
    for (int target : {7, 3, 1001, -25, -24}) {
        roll->target_value = target;
        const std::vector<int> seen = Watch(300);
        EXPECT_EQ(seen.back(), target);
    }
}

TEST_F(RollTest, AnInstantSetStopsARoll) {
    roll->SetValueInstant(0);
    roll->SetValueRoll(5000);
    Watch(10);
    // Set by hand to a value other than zero so that the reset below can be seen.
    roll->timer = 3.0f;
    roll->SetValueInstant(42);
    EXPECT_FLOAT_EQ(roll->timer, 0.0f);
    const std::vector<int> seen = Watch(5);
    // Five equal values show that the old target of 5000 no longer pulls the number up.
    EXPECT_EQ(seen, (std::vector<int>{42, 42, 42, 42, 42}));
}

TEST_F(RollTest, HidingDisablesTheText) {
    roll->Hide();
    EXPECT_FALSE(roll->text->enabled());
    roll->SetVisible(true);
    EXPECT_TRUE(roll->text->enabled());
}

class LivelyTextTest : public PanelScene {
protected:
    game::LivelyText* pop = nullptr;
    engine::Text* label = nullptr;
    void SetUp() override {
        PanelScene::SetUp();
        engine::GameObject* o = world.CreateObject("Pop", root);
        o->AddComponent<engine::AlphaGroup>();
        // Scale and label are set up before the component is added. The tests expect growth to end
        // at this scale of 2 and the label to have been found without being assigned.
        o->transform().SetLocalScale(engine::Vec3(2.0f));
        label = world.CreateObject("Label", o)->AddComponent<engine::Text>("", 30);
        pop = o->AddComponent<game::LivelyText>();
        pop->id = 7;
    }
    float alpha() const { return pop->canvas_group->alpha(); }
};

TEST_F(LivelyTextTest, PopsGrowsHoldsAndVanishes) {
    EXPECT_EQ(pop->ctext, label);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    pop->Show("Combo!", 1.5f);
    EXPECT_EQ(label->text, "Combo!");
    // The size argument multiplies the label's original 30: 30 x 1.5 = 45.
    EXPECT_EQ(label->font_size, 45);
    Seconds(0.1f);
    // Five frames in, alpha has gained 0.2, or 2 a second, while the scale is already at 0.8 of
    // its final 2.0.
    EXPECT_NEAR(alpha(), 0.2f, 1e-4f);
    EXPECT_NEAR(pop->transform().localScale().x, 0.8f, 1e-4f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_FLOAT_EQ(pop->transform().localScale().x, 2.0f);
    Seconds(1.52f); // past two seconds: the fade begins
    EXPECT_TRUE(pop->fade);
    // Seven frames are enough to clear the text, so it vanishes faster than the half second it
    // took to appear.
    Seconds(0.14f);
    EXPECT_FALSE(pop->visible);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(LivelyTextTest, ShowingDuringTheFadeRestartsTheGrowth) {
    pop->Show("a", 1.0f);
    // 103 frames, just after the fade begins and before it ends; the assertion below guards that
    // narrow window.
    Seconds(2.06f);
    ASSERT_TRUE(pop->fade);
    pop->Show("b", 1.0f);
    EXPECT_FALSE(pop->fade);
    // The new text starts from clear and does not carry on from the partly faded alpha.
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    Seconds(0.1f);
    EXPECT_NEAR(alpha(), 0.2f, 1e-4f);
    EXPECT_EQ(label->font_size, 30); // sizes scale the original size, not the last one
}

TEST_F(LivelyTextTest, GetFindsLiveTextsByIdOnly) {
    EXPECT_EQ(game::LivelyText::Get(7), pop);
    EXPECT_EQ(game::LivelyText::Get(8), nullptr);
    world.Destroy(&pop->gameObject());
    // The lookup is repeated after a step, once the destroyed object has left the world.
    Frames(1);
    EXPECT_EQ(game::LivelyText::Get(7), nullptr);
}

} // namespace
