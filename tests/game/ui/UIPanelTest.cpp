/*
 * Drives panels frame by frame and compares three things that change at different moments: the
 * alpha, the visible state and whether the object is active. Show and Hide turn the visible state
 * at once, while a fade moves alpha 0.04 a frame (speed 2 per second over 0.02 s). The object goes
 * inactive in a world step, once the panel is hidden and clear, so the tests step a frame before
 * checking for it.
 */
#include "PanelScene.h"

#include "engine/ui/Image.h"
#include "game/ui/BlackPanel.h"
#include "game/ui/UIPanel.h"
#include "game/ui/WelcomePanel.h"

namespace {

using game::UIPanel;
using UIPanelTest = PanelScene;

TEST_F(UIPanelTest, ANewPanelIsClearAndSwitchesOffOnItsFirstFrame) {
    UIPanel* panel = MakePanel<UIPanel>();
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 0.0f);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(panel->gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(UIPanelTest, ShowingBeforeTheFirstFrameKeepsThePanelOn) {
    UIPanel* panel = MakePanel<UIPanel>();
    panel->Show(false);
    Frames(1);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_NEAR(panel->GetAlpha(), 2.0f * kDt, 1e-5f);
}

TEST_F(UIPanelTest, AFadeInTakesHalfASecondAtTheDefaultSpeed) {
    UIPanel* panel = MakePanel<UIPanel>();
    Frames(1); // hidden
    panel->Show(false);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // Twelve frames of 0.04 give 0.48 and twenty-four give 0.96; the twenty-fifth reaches 1, where
    // alpha stays.
    Frames(12);
    EXPECT_NEAR(panel->GetAlpha(), 0.48f, 1e-4f);
    Frames(12);
    EXPECT_NEAR(panel->GetAlpha(), 0.96f, 1e-4f);
    Frames(1);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 1.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 1.0f);
}

TEST_F(UIPanelTest, AnInstantHideSwitchesOffOnlyAtTheNextStep) {
    UIPanel* panel = MakePanel<UIPanel>();
    panel->Show(true);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 1.0f);
    Frames(1);
    panel->Hide(true);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 0.0f);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(UIPanelTest, AFadeOutSwitchesOffOnceClear) {
    UIPanel* panel = MakePanel<UIPanel>();
    panel->Show(true);
    panel->Hide(false);
    // 24 frames take alpha from 1 down to 0.04, so the object is still on; the next two frames
    // cover the last step.
    Seconds(0.48f);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    Seconds(0.04f);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 0.0f);
}

TEST_F(UIPanelTest, AHideDuringAFadeInReversesFromThePresentAlpha) {
    UIPanel* panel = MakePanel<UIPanel>();
    panel->Show(false);
    Seconds(0.2f);
    const float reached = panel->GetAlpha();
    EXPECT_NEAR(reached, 0.4f, 1e-4f);
    panel->Hide(false);
    Frames(1);
    EXPECT_NEAR(panel->GetAlpha(), reached - 2.0f * kDt, 1e-4f);
    // Alpha is 0.36 here, so nine of these ten frames are enough; a fade restarted from 1 would
    // still be on.
    Seconds(0.2f);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(UIPanelTest, ANearZeroSpeedShowsAndHidesAtOnce) {
    UIPanel* panel = MakePanel<UIPanel>();
    // A fade at this speed would last 200 seconds, so it is taken to mean no fade, even with
    // instant false.
    panel->display_speed = 0.005f;
    panel->Show(false);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 1.0f);
    panel->Hide(false);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 0.0f);
}

// The pause menu shows, and goes, over a run whose time is frozen.
TEST_F(UIPanelTest, FadesRunOnWhileTimeIsStopped) {
    UIPanel* panel = MakePanel<UIPanel>();
    // World steps still come at the usual rate, but scaled time stands still, so the fade has to
    // run on unscaled time.
    world.time().SetTimeScale(0.0f);
    panel->Show(false);
    Seconds(0.2f);
    EXPECT_NEAR(panel->GetAlpha(), 0.4f, 1e-4f);
    panel->Hide(false);
    Seconds(1.0f);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

// A panel that counts how it was opened, as the menu's sound does.
struct CountingPanel : UIPanel {
    int shows = 0;
    int hides = 0;
    void Show(bool instant) override {
        UIPanel::Show(instant);
        ++shows;
    }
    void Hide(bool instant) override {
        UIPanel::Hide(instant);
        ++hides;
    }
};

TEST_F(UIPanelTest, SetVisibleOnlyActsOnAChangeOfState) {
    auto* panel = MakePanel<CountingPanel>();
    // Five frames bring alpha only to 0.2, so the repeated calls arrive in mid-fade: a panel
    // fading in must already count as visible.
    for (int i = 0; i < 5; ++i) {
        panel->SetVisible(true);
        Frames(1);
    }
    EXPECT_EQ(panel->shows, 1);
    EXPECT_EQ(panel->hides, 0);
    panel->SetVisible(false);
    // No frame runs between the two calls, so the first must have changed the state by itself.
    panel->SetVisible(false);
    EXPECT_EQ(panel->hides, 1);
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(UIPanelTest, PanelsRegisterAndLeaveTheirSlotWithTheScene) {
    auto* black = MakePanel<game::BlackPanel>("Black");
    auto* welcome = MakePanel<game::WelcomePanel>("Welcome");
    EXPECT_EQ(game::BlackPanel::Get(), black);
    EXPECT_EQ(game::WelcomePanel::Get(), welcome);
    world.Destroy(&black->gameObject());
    world.Destroy(&welcome->gameObject());
    // Get has to give null afterwards, not a pointer to a destroyed panel.
    Frames(1);
    EXPECT_EQ(game::BlackPanel::Get(), nullptr);
    EXPECT_EQ(game::WelcomePanel::Get(), nullptr);
}

TEST_F(UIPanelTest, AHiddenPanelTakesNoPresses) {
    auto* panel = MakePanel<UIPanel>();
    panel->gameObject().AddComponent<engine::Image>(); // a backdrop that takes presses
    // The centre of the 1080 by 1920 screen, which the stretched panel covers.
    const engine::Vec2 middle{540, 960};
    panel->Show(true);
    Frames(1);
    EXPECT_TRUE(ui.IsPointerOverElement(middle));
    panel->Hide(true);
    Frames(1);
    EXPECT_FALSE(ui.IsPointerOverElement(middle));
}

} // namespace
