#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/Services.h"
#include "game/puzzles/JailPuzzle.h"
#include "game/puzzles/PuzzleScene.h"

#include <cmath>

namespace {

using namespace game;

TEST(JailStart, AStartNearTheMiddleIsPushedOutByDoubling) {
    const float cases[][2] = {{0.3f, 0.6f}, {-0.2f, -0.4f},   {0.7f, 0.7f},
                              {0.5f, 0.5f}, {-0.49f, -0.98f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(JailPuzzle::SpreadStart(c[0]), c[1]) << c[0];
    }
}

class JailScene : public test::PuzzleScene {
protected:
    void Open(float left_draw, float right_draw) {
        // Draws in 0 .. 1: the left and the right start, then the music.
        for (const float v : {left_draw, right_draw, 0.0f}) {
            random.Push(v);
        }
        engine::Services::SetRandom(&random);
        Enter("desert_1");
        jail = JailPuzzle::Get();
    }
    engine::ScriptedRandom random;
    JailPuzzle* jail = nullptr;
};

TEST_F(JailScene, TheCellOpensWhenEveryBarIsAQuarterOrLessFromItsSlot) {
    struct Case {
        float offset; // every bar this far out of line
        bool opens;
    };
    for (const Case c :
         {Case{0.25f, true}, Case{-0.25f, true}, Case{0.2501f, false}, Case{-0.26f, false}}) {
        Open(0.95f, 0.05f); // well out of line either way
        ASSERT_FALSE(jail->completed);
        for (engine::Transform* bar : jail->jail_bars) {
            const engine::Vec3 p = bar->localPosition();
            bar->SetLocalPosition({c.offset, p.y, p.z});
        }
        Frames(1);
        EXPECT_EQ(jail->completed, c.opens) << c.offset;
    }
}

TEST_F(JailScene, StartsAlreadyInLineOpenAtOnce) {
    // 0.52 of the way across is a value of 0.04, doubled to 0.08: its bars
    // stand 0.1 from their slots.
    Open(0.52f, 0.48f);
    EXPECT_TRUE(jail->completed);
}

TEST_F(JailScene, EachHalfOfTheScreenDrivesItsOwnSideAndStopsAtTheEnds) {
    Open(0.1f, 0.1f); // both far to -x
    const float right = jail->val_right;
    // Brisk strokes up the left half, more than enough to run past the end.
    for (int stroke = 0; stroke < 3; ++stroke) {
        input->Press(Pixels(-0.5f, -0.8f)).DragTo(Pixels(-0.5f, 0.8f), 60).Release();
    }
    EXPECT_EQ(jail->val_left, 1.0f);
    EXPECT_EQ(jail->val_right, right);
    // A sideways drag counts as upward; carried on into the right half and
    // down, it drives the right side from the frame it crosses.
    input->Press(Pixels(-0.2f, 0.0f)).DragTo(Pixels(0.05f, 0.0f), 5);
    EXPECT_EQ(jail->val_left, 1.0f);
    input->DragTo(Pixels(0.5f, -0.8f), 40);
    EXPECT_EQ(jail->val_left, 1.0f);
    EXPECT_LT(jail->val_right, right);
    EXPECT_GE(jail->val_right, -1.0f);
    input->Release();
    // Bars stay where the finger left them, and the hint comes back.
    const float left_x = jail->bars_left.front()->localPosition().x;
    Frames(30);
    EXPECT_EQ(jail->bars_left.front()->localPosition().x, left_x);
    EXPECT_NEAR(left_x, jail->bar_max, 1e-5f);
    EXPECT_TRUE(jail->ui_tuto->activeSelf());
}

// The bars stay under the finger: a short drag and a long one move them as
// far on screen as the finger went, slow or fast, until a side hits its end.
TEST_F(JailScene, TheBarsMoveOneToOneWithTheDragOnScreen) {
    for (const int frames : {3, 30}) {
        for (const float pixels : {50.0f, 120.0f}) {
            SCOPED_TRACE(testing::Message() << pixels << " px in " << frames << " frames");
            Open(0.05f, 0.5f); // the left side near its low end, room to go up
            const engine::Camera* camera = engine::Camera::Current();
            ASSERT_NE(camera, nullptr);
            const engine::Transform* bar = jail->bars_left.front();
            const float before = camera->WorldToScreenPoint(bar->position()).x;
            const engine::Vec2 from = Pixels(-0.5f, -0.5f);
            input->Press(from).DragTo(from + engine::Vec2(0.0f, pixels), frames);
            const float after = camera->WorldToScreenPoint(bar->position()).x;
            EXPECT_NEAR(after - before, pixels, 1.0f) << jail->PixelsPerUnit() << " px a unit";
            input->Release();
        }
    }
}

// A side that comes into line clicks onto its slots exactly and lights its
// lamp; pushed back out, the lamp goes dark again.
TEST_F(JailScene, ASideClicksIntoLineAndLightsItsLamp) {
    Open(0.05f, 0.95f);
    const engine::Vec4 dark = jail->lamp_left->colour;
    const float per_unit = jail->PixelsPerUnit();
    ASSERT_GT(per_unit, 0.0f);
    // Nearly all the way to the middle in one stroke: within the catch, not on it.
    const float to_middle = -jail->val_left * jail->bar_max * per_unit;
    const engine::Vec2 from = Pixels(-0.5f, -0.6f);
    input->Press(from).DragTo(from + engine::Vec2(0.0f, to_middle * 0.95f), 10);
    EXPECT_EQ(jail->val_left, 0.0f);
    EXPECT_EQ(jail->bars_left.front()->localPosition().x, 0.0f);
    EXPECT_EQ(jail->lamp_left->colour, jail->lamp_lit_colour);
    EXPECT_NE(jail->lamp_right->colour, jail->lamp_lit_colour);
    EXPECT_EQ(game.services.haptics.Count(engine::HapticKind::Selection), 1u);
    input->DragTo(from + engine::Vec2(0.0f, to_middle * 0.95f + 0.5f * per_unit), 5);
    EXPECT_EQ(jail->lamp_left->colour, dark);
    input->Release();
}

TEST(JailEmpty, ACellWithoutBarsCountsAsOpen) {
    JailPuzzle empty;
    EXPECT_TRUE(empty.AllCentred());
}

} // namespace
