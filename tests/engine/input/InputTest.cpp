/*
 * Checks how raw mouse, key and touch events become the state a game reads during a frame. Events
 * change the held state at once and raise down and up edges that last until EndFrame, which also
 * settles touch phases and drops ended touches. The first tests call Input directly and so call
 * EndFrame themselves. The later ones drive a world through ScriptedInput, whose frames run an
 * InputRecorder that logs what its Update saw.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Input;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

TEST(Input, MouseEdgesLastOneFrameAndRepeatsAddNone) {
    Input in;
    in.SetMouseButton(true);
    // Pressing a button that is already held changes nothing and must not raise a second edge.
    in.SetMouseButton(true);
    EXPECT_TRUE(in.mouseHeld());
    EXPECT_TRUE(in.mouseWentDown());
    EXPECT_FALSE(in.mouseWentUp());
    in.EndFrame();
    EXPECT_TRUE(in.mouseHeld());
    EXPECT_FALSE(in.mouseWentDown());
    in.SetMouseButton(false);
    EXPECT_FALSE(in.mouseHeld());
    EXPECT_TRUE(in.mouseWentUp());
    in.EndFrame();
    EXPECT_FALSE(in.mouseWentUp());
}

TEST(Input, PressAndReleaseBetweenTwoFramesReportBothEdges) {
    Input in;
    in.SetMouseButton(true);
    // No EndFrame lies between press and release. Held shows just the final state, so the two
    // edges are the sole trace of a click this quick.
    in.SetMouseButton(false);
    EXPECT_FALSE(in.mouseHeld());
    EXPECT_TRUE(in.mouseWentDown());
    EXPECT_TRUE(in.mouseWentUp());
}

TEST(Input, KeysHeldDownAndUp) {
    Input in;
    in.SetKey(Key::A, true);
    in.SetKey(Key::D, true);
    EXPECT_TRUE(in.keyWentDown(Key::A));
    EXPECT_TRUE(in.keyHeld(Key::D));
    EXPECT_FALSE(in.keyHeld(Key::Space));
    in.EndFrame();
    // Edges belong to one key each: releasing A leaves D held and gives D no new edge.
    in.SetKey(Key::A, false);
    EXPECT_FALSE(in.keyWentDown(Key::A));
    EXPECT_TRUE(in.keyWentUp(Key::A));
    EXPECT_FALSE(in.keyHeld(Key::A));
    EXPECT_TRUE(in.keyHeld(Key::D));
    EXPECT_FALSE(in.keyWentDown(Key::D));
}

TEST(Input, TouchPhasesFollowTheFingerAndEndedIsListedOnce) {
    Input in;
    in.TouchBegan(7, {10, 20});
    in.TouchMoved(7, {12, 20}); // moved in the frame it began: still Began
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].position, Vec2(12, 20));
    in.EndFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.TouchMoved(7, {15, 25});
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    // Measured from the finger's place at the end of the last frame: (15, 25) - (12, 20) = (3, 5).
    EXPECT_EQ(in.touches()[0].delta, Vec2(3, 5));
    in.EndFrame();
    // EndFrame clears the delta, so a finger that rests reports no movement.
    EXPECT_EQ(in.touches()[0].delta, Vec2(0, 0));
    in.TouchEnded(7, {16, 25});
    // The lifted finger stays listed until EndFrame, so that code reading touches once per frame
    // can see the release.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches()[0].position, Vec2(16, 25));
    in.EndFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, UnknownFingersAreIgnoredAndAFingerDownTwiceIsNotDoubled) {
    Input in;
    in.TouchMoved(3, {1, 1});
    in.TouchEnded(4, {1, 1});
    EXPECT_EQ(in.touchCount(), 0);
    in.TouchBegan(1, {5, 5});
    // The same finger id again updates the existing touch to (6, 6) and adds no second entry.
    in.TouchBegan(1, {6, 6});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].position, Vec2(6, 6));
}

TEST(Input, AFingerLiftedAndPutBackBetweenFramesKeepsItsRelease) {
    Input in;
    in.TouchBegan(2, {5, 5});
    in.EndFrame();
    in.TouchEnded(2, {5, 5});
    in.TouchBegan(2, {50, 50});
    // The ended touch and the new one share an id for this frame. FindTouch must pick the new one,
    // or code following the finger would take it for lifted.
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Began);
    ASSERT_NE(in.FindTouch(2), nullptr);
    EXPECT_EQ(in.FindTouch(2)->phase, TouchPhase::Began);
    in.EndFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].position, Vec2(50, 50));
}

TEST(Input, TheFirstFingerDrivesTheMouseAndItsLiftIsAMouseUp) {
    Input in;
    in.TouchBegan(0, {100, 200});
    in.TouchBegan(1, {500, 600}); // a second finger leaves the mouse alone
    EXPECT_TRUE(in.mouseWentDown());
    EXPECT_EQ(in.mousePosition(), Vec2(100, 200));
    in.EndFrame();
    in.TouchMoved(1, {510, 600});
    in.TouchMoved(0, {110, 210});
    EXPECT_EQ(in.mousePosition(), Vec2(110, 210));
    in.EndFrame();
    in.TouchEnded(0, {120, 220});
    EXPECT_TRUE(in.mouseWentUp());
    EXPECT_FALSE(in.mouseHeld());
    EXPECT_EQ(in.mousePosition(), Vec2(120, 220));
    EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Ended);
    in.EndFrame();
    // The mouse is free again, but the finger still down does not take it over.
    in.TouchEnded(1, {510, 600});
    // Finger 1 never drove the mouse, so its lift raises no mouse edge.
    EXPECT_FALSE(in.mouseWentUp());

    // With the link switched off, a touch leaves the mouse button alone.
    Input desk;
    desk.SetTouchesDriveMouse(false);
    desk.TouchBegan(0, {1, 1});
    EXPECT_FALSE(desk.mouseHeld());
}

TEST(Input, ScreenSizeStaysAtLeastOnePixel) {
    Input in;
    EXPECT_EQ(in.screenSize(), Vec2(1080, 1920));
    // Zero and negative sizes are both raised to 1, which keeps divisions by the screen size
    // defined.
    in.SetScreenSize(0, -5);
    EXPECT_EQ(in.screenWidth(), 1);
    EXPECT_EQ(in.screenHeight(), 1);
}

// What one frame's per-frame hook saw.
struct Seen {
    // InputRecorder fills this by position, so the fields must stay in the order in which it lists
    // them.
    bool held, down, up;
    Vec2 mouse;
    int touches;
    bool key_a, key_a_down;
};

class InputRecorder : public engine::Behaviour {
public:
    // Must be set before the first frame, since Update writes through it unchecked; the fixture
    // does so in SetUp.
    std::vector<Seen>* log = nullptr;
    void Update() override {
        const Input& in = world().input();
        log->push_back({in.mouseHeld(), in.mouseWentDown(), in.mouseWentUp(), in.mousePosition(),
                        in.touchCount(), in.keyHeld(Key::A), in.keyWentDown(Key::A)});
    }
};

class ScriptedInputTest : public ::testing::Test {
protected:
    engine::World world;
    std::vector<Seen> log;
    void SetUp() override {
        world.CreateObject("recorder")->AddComponent<InputRecorder>()->log = &log;
    }
};

TEST_F(ScriptedInputTest, PressDragReleaseIsSeenFrameByFrame) {
    engine::ScriptedInput script(world);
    // Press takes one frame, the drag two, Release one and Frames(1) one more: five records.
    script.Press({100, 100}).DragTo({200, 300}, 2).Release().Frames(1);
    ASSERT_EQ(log.size(), 5u);
    // The drag covers the way in equal parts: halfway is (150, 200), then (200, 300). Down and up
    // show in one frame each, and the mouse stays where it was released.
    const Seen expected[] = {
        {true, true, false, {100, 100}, 0, false, false},
        {true, false, false, {150, 200}, 0, false, false},
        {true, false, false, {200, 300}, 0, false, false},
        {false, false, true, {200, 300}, 0, false, false},
        {false, false, false, {200, 300}, 0, false, false},
    };
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].held, expected[i].held);
        EXPECT_EQ(log[i].down, expected[i].down);
        EXPECT_EQ(log[i].up, expected[i].up);
        EXPECT_EQ(log[i].mouse, expected[i].mouse);
    }
}

TEST_F(ScriptedInputTest, AFingerGestureIsSeenAsTouchesAndAsTheMouse) {
    engine::ScriptedInput script(world);
    // From here Press and Release act as a finger, which also drives the mouse, so both views are
    // filled.
    script.UseFinger(true);
    script.Press({10, 10}).Release();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].down);
    EXPECT_EQ(log[0].touches, 1);
    EXPECT_TRUE(log[1].up);
    EXPECT_EQ(log[1].touches, 1); // listed as Ended in the frame it lifts
    script.Frames(1);
    EXPECT_EQ(log[2].touches, 0);
}

TEST_F(ScriptedInputTest, HeldKeysStayDownUntilReleased) {
    engine::ScriptedInput script(world);
    // HoldKey and ReleaseKey run a frame each, so with the two between there are four records: the
    // down edge in the first, held through the third, up in the last.
    script.HoldKey(Key::A).Frames(2).ReleaseKey(Key::A);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_TRUE(log[0].key_a && log[0].key_a_down);
    EXPECT_TRUE(log[2].key_a && !log[2].key_a_down);
    EXPECT_FALSE(log[3].key_a);
}

TEST_F(ScriptedInputTest, SecondsRunsWholeFrames) {
    engine::ScriptedInput script(world, 0.02f);
    script.Seconds(0.5f);
    // 0.5 / 0.02 = 25 frames, although neither the quotient nor 0.02 need be exact in float.
    EXPECT_EQ(log.size(), 25u);
}

} // namespace
