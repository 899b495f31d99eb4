/*
 * Feeds scripted presses, drags and releases to a DragControl and checks the drag vector and
 * pointer position it reports. Positions are written in normalised screen units from -1 to 1 and
 * turned into pixels by Pixels, so expected values can be read in the same units the control uses.
 */
#include "game/core/DragControl.h"

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;
using game::DragControl;

constexpr float kDt = 0.02f;

// Pixels for a normalised point on the default 1080 x 1920 screen.
Vec2 Pixels(float nx, float ny) {
    // For example, (0.3, 0.4) becomes pixel (702, 1344). Y grows upward in both systems.
    return {(nx + 1.0f) * 540.0f, (ny + 1.0f) * 960.0f};
}

class DragControlTest : public ::testing::Test {
protected:
    // Declaration order matters: the services exist before the world and outlast it, and both the
    // input and the drag object need the world.
    engine::ScopedTestServices services;
    engine::World world;
    engine::ScriptedInput in{world, kDt};
    DragControl* drag = world.CreateObject("Drag")->AddComponent<DragControl>();
};

TEST_F(DragControlTest, ALongDragIsCappedInItsOwnDirection) {
    in.Press(Pixels(0.0f, 0.0f));
    EXPECT_TRUE(drag->IsHolding());
    EXPECT_EQ(drag->GetMoveDir(), Vec3(0.0f));
    in.DragTo(Pixels(0.3f, 0.4f)); // 0.5 long
    EXPECT_NEAR(glm::length(drag->GetMoveDir()), 0.1f, 1e-5f);
    // The cap scales both axes alike: 0.3 * 0.1 / 0.5 = 0.06 and 0.4 * 0.1 / 0.5 = 0.08. The
    // pointer position itself is not capped.
    EXPECT_NEAR(drag->GetMoveDir().x, 0.06f, 1e-5f);
    EXPECT_NEAR(drag->GetMoveDir().y, 0.08f, 1e-5f);
    EXPECT_NEAR(drag->GetMovePos().x, 0.3f, 1e-5f);
}

TEST_F(DragControlTest, AStillFingerSeesTheDragFadeAsTheStartCatchesUp) {
    // A cap of 1 keeps the 0.2 drag from being cut short, so only the fading shows.
    drag->drag_max = 1.0f;
    drag->drag_decel = 0.5f;
    in.Press(Pixels(0.0f, 0.0f)).DragTo(Pixels(0.2f, 0.0f));
    // The drag is measured before the start creeps: 0.2, then 0.2 - 0.01 per frame.
    EXPECT_NEAR(drag->GetMoveDir().x, 0.2f, 1e-5f);
    in.Frames(10);
    EXPECT_NEAR(drag->GetMoveDir().x, 0.2f - 10 * 0.5f * kDt, 1e-5f);
    // (0.2 / 0.5) s after the drag it is gone.
    in.Frames(11);
    // The start needs 20 frames of 0.01 to cover 0.2. The 21st shows that it stops at the finger
    // and does not overshoot.
    EXPECT_NEAR(drag->GetMoveDir().x, 0.0f, 1e-5f);
    EXPECT_NEAR(drag->start_pos.x, 0.2f, 1e-5f);
}

TEST_F(DragControlTest, ReleaseClearsTheDragButKeepsThePointer) {
    in.Press(Pixels(-0.5f, 0.5f)).DragTo(Pixels(-0.45f, 0.5f)).Release();
    EXPECT_FALSE(drag->IsHolding());
    EXPECT_EQ(drag->GetMoveDir(), Vec3(0.0f));
    EXPECT_NEAR(drag->GetMovePos().x, -0.45f, 1e-5f);
    // A new press starts afresh from where it lands.
    in.Press(Pixels(0.5f, -0.5f));
    EXPECT_NEAR(drag->start_pos.x, 0.5f, 1e-5f);
    // The pointer has jumped 0.95 across since the last drag, yet none of that counts as dragging.
    EXPECT_EQ(drag->GetMoveDir(), Vec3(0.0f));
}

TEST_F(DragControlTest, NormalisedPositionSpansTheScreen) {
    in.MoveTo({0.0f, 1920.0f});
    EXPECT_EQ(drag->GetNormalizedMousePos(), Vec3(-1.0f, 1.0f, 0.0f));
    in.MoveTo({540.0f, 960.0f});
    EXPECT_EQ(drag->GetNormalizedMousePos(), Vec3(0.0f));
}

} // namespace
