#include "game/core/PlayerControls.h"

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

namespace {

using engine::Key;
using engine::ScriptedInput;
using engine::Vec2;
using game::PlayerControls;

// The default screen is 1080 x 1920: the steering zone is y below 480 pixels.
constexpr float kWidth = 1080.0f;
constexpr float kSteerY = 100.0f;
constexpr float kAimY = 1500.0f;

class PlayerControlsTest : public ::testing::Test {
protected:
    engine::ScopedTestServices services;
    engine::World world;
    ScriptedInput in{world};
    PlayerControls* controls = world.CreateObject("Controls")->AddComponent<PlayerControls>();
};

struct SteerCase {
    float x_fraction; // of the screen width
    float move_x;
    bool moving;
};

TEST_F(PlayerControlsTest, SteeringFollowsTheFingerByAbsolutePosition) {
    const SteerCase cases[] = {
        {0.5f, 0.0f, false},          // the centre steers nowhere
        {0.5f + 0.02f, 0.16f, true},  // just past the dead zone
        {0.5f + 0.01f, 0.08f, false}, // inside the dead zone
        {0.5625f, 0.5f, true},        // a sixteenth right of centre: half deflection
        {0.625f, 1.0f, true},         // an eighth right: full
        {0.375f, -1.0f, true},        // three eighths of the width: full left
        {0.0625f, -1.0f, true},       // a sixteenth of the width: clamped
        {0.99f, 1.0f, true},
    };
    for (const SteerCase& c : cases) {
        SCOPED_TRACE(c.x_fraction);
        in.Press({c.x_fraction * kWidth, kSteerY});
        EXPECT_NEAR(controls->move.x, c.move_x, 1e-4f);
        EXPECT_EQ(controls->move.y, 0.0f);
        EXPECT_EQ(controls->move.z, 0.0f);
        EXPECT_EQ(controls->IsMoving(), c.moving);
        EXPECT_TRUE(controls->IsHolding());
        EXPECT_FALSE(controls->IsAiming());
        in.Release().Frames(1);
    }
}

TEST_F(PlayerControlsTest, AboveTheBottomQuarterAimsInsteadOfSteering) {
    in.Press({0.9f * kWidth, kAimY});
    EXPECT_TRUE(controls->IsAiming());
    EXPECT_FALSE(controls->IsMoving());
    EXPECT_EQ(controls->move.x, 0.0f);
    // The zone's edge itself (a quarter of the height) already aims.
    in.DragTo({0.9f * kWidth, 1920.0f * 0.25f});
    EXPECT_TRUE(controls->IsAiming());
    EXPECT_FALSE(controls->IsMoving());
}

TEST_F(PlayerControlsTest, ReleasingLeavesEveryFlagDown) {
    in.Press({0.9f * kWidth, kSteerY}).Release().Frames(1);
    EXPECT_FALSE(controls->IsMoving());
    EXPECT_FALSE(controls->IsHolding());
    EXPECT_FALSE(controls->IsAiming());
    EXPECT_EQ(controls->move, engine::Vec3(0.0f));
}

TEST_F(PlayerControlsTest, TwoFingersCanSteerAndAimAtOnce) {
    in.UseFinger(true);
    in.Press({0.9f * kWidth, kSteerY});
    in.FingerDown(1, {0.5f * kWidth, kAimY});
    EXPECT_TRUE(controls->IsMoving());
    EXPECT_EQ(controls->move.x, 1.0f);
    EXPECT_TRUE(controls->IsAiming());
}

TEST_F(PlayerControlsTest, KeysSteerOnlyWithoutAPointerAndCancelTogether) {
    in.HoldKey(Key::A);
    EXPECT_EQ(controls->move.x, -1.0f);
    EXPECT_TRUE(controls->IsMoving());
    in.HoldKey(Key::D);
    EXPECT_EQ(controls->move.x, 0.0f);
    EXPECT_FALSE(controls->IsMoving());
    in.ReleaseKey(Key::A);
    EXPECT_EQ(controls->move.x, 1.0f);
    // A held mouse takes over from the keys.
    in.Press({0.5f * kWidth, kSteerY});
    EXPECT_EQ(controls->move.x, 0.0f);
    EXPECT_FALSE(controls->IsMoving());
}

TEST_F(PlayerControlsTest, AShotIsTakenOnReleaseInTheAimingZoneAndSpacedOut) {
    in.Frames(10); // the shot clock has run well past its spacing
    in.Press({0.5f * kWidth, kAimY}).Release();
    EXPECT_EQ(controls->shoot_timer, 0.0f) << "the release shot";

    // Three frames later (0.05 s) another release is too soon: the clock runs on.
    in.Press({0.5f * kWidth, kAimY}).Release();
    EXPECT_NEAR(controls->shoot_timer, 2.0f / 60.0f, 1e-5f);

    // Releasing in the steering zone never shoots.
    in.Frames(10).Press({0.5f * kWidth, kSteerY}).Release();
    EXPECT_GT(controls->shoot_timer, 0.1f);
}

TEST_F(PlayerControlsTest, ALiftedFingerAboveWhileAnotherHoldsShoots) {
    in.UseFinger(true);
    in.Frames(10);
    in.Press({0.5f * kWidth, kSteerY}); // finger 0 drives the mouse and steers
    in.FingerDown(1, {0.5f * kWidth, kAimY});
    in.FingerUp(1);
    EXPECT_EQ(controls->shoot_timer, 0.0f);
}

TEST_F(PlayerControlsTest, AHudButtonTakesThePressButNotTheReleaseShot) {
    engine::GameObject* canvas = world.CreateObject("HUD");
    canvas->AddComponent<engine::Canvas>();
    // One button low on the right (in the steering zone), one high up.
    for (const Vec2 centre : {Vec2(900.0f, 100.0f), Vec2(900.0f, 1500.0f)}) {
        engine::GameObject* button = world.CreateObject("Button", canvas);
        button->AddComponent<engine::RectTransform>()->SetFixed({0.0f, 0.0f}, {150.0f, 150.0f},
                                                                centre);
        button->AddComponent<engine::Button>();
    }
    in.Frames(10);
    in.Press({900.0f, 100.0f});
    EXPECT_FALSE(controls->IsMoving());
    EXPECT_FALSE(controls->IsHolding());
    EXPECT_EQ(controls->move.x, 0.0f);
    in.Release().Frames(10);

    in.Press({900.0f, 1500.0f});
    EXPECT_FALSE(controls->IsAiming());
    in.Release();
    EXPECT_GT(controls->shoot_timer, 0.1f) << "a tap on the button is not also a throw";
}

// A press that begins on a control stays the control's: sliding off it into
// the street, or the control vanishing under the finger (the menu's resume
// closes the menu), neither aims, steers nor throws until the finger lifts.
TEST_F(PlayerControlsTest, APressBegunOnAControlNeverAimsSteersOrThrows) {
    engine::GameObject* canvas = world.CreateObject("HUD");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* button = world.CreateObject("Resume", canvas);
    button->AddComponent<engine::RectTransform>()->SetFixed({0.0f, 0.0f}, {150.0f, 150.0f},
                                                            {540.0f, 1500.0f});
    button->AddComponent<engine::Button>();
    in.Frames(10);

    in.Press({540.0f, 1500.0f}).DragTo({300.0f, 1200.0f});
    EXPECT_FALSE(controls->IsAiming());
    in.DragTo({100.0f, kSteerY});
    EXPECT_FALSE(controls->IsMoving());
    in.Release();
    EXPECT_GT(controls->shoot_timer, 0.1f);

    in.Frames(10).Press({540.0f, 1500.0f});
    button->SetActive(false);
    in.Frames(1);
    EXPECT_FALSE(controls->IsAiming());
    in.Release();
    EXPECT_GT(controls->shoot_timer, 0.1f);

    // The next press on the open street aims and throws as ever.
    in.Frames(10).Press({540.0f, 1500.0f}).Release();
    EXPECT_EQ(controls->shoot_timer, 0.0f);
}

TEST_F(PlayerControlsTest, KeysSteerWhileTheMouseRestsOnAControl) {
    engine::GameObject* canvas = world.CreateObject("HUD");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* button = world.CreateObject("Ability", canvas);
    button->AddComponent<engine::RectTransform>()->SetFixed({0.0f, 0.0f}, {150.0f, 150.0f},
                                                            {540.0f, 1500.0f});
    button->AddComponent<engine::Button>();
    in.Frames(10);

    // After a click on the button the mouse stays where it was.
    in.Tap({540.0f, 1500.0f}).HoldKey(Key::D);
    EXPECT_EQ(controls->move.x, 1.0f);
    EXPECT_TRUE(controls->IsMoving());
    EXPECT_FALSE(controls->is_holding);
}

TEST_F(PlayerControlsTest, ScreenPercentMapsPixelsToPlusMinusOne) {
    EXPECT_EQ(controls->GetScreenPercent({0.0f, 0.0f}), Vec2(-1.0f, -1.0f));
    EXPECT_EQ(controls->GetScreenPercent({540.0f, 960.0f}), Vec2(0.0f, 0.0f));
    EXPECT_EQ(controls->GetScreenPercent({1080.0f, 1920.0f}), Vec2(1.0f, 1.0f));
}

} // namespace
