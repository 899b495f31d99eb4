#include "game/puzzles/Vault.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/puzzles/PuzzleScene.h"
#include "game/puzzles/VaultPuzzle.h"
#include "game/puzzles/VaultUI.h"
#include "game/ui/UIPanel.h"

#include <cmath>

namespace {

using namespace game;
using engine::Vec3;

float Angle(const engine::Transform* dial) {
    return dial->localEulerAngles().z;
}

TEST(VaultDrag, TurnsByTheDragLengthSignedByItsWayRoundTheCentre) {
    struct Case {
        Vec3 drag, pointer;
        float turn;
    };
    const Case cases[] = {
        {{0.1f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, 0.1f},    // right along the top: clockwise
        {{-0.1f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, -0.1f},  // left along the top
        {{0.0f, -0.05f, 0.0f}, {0.5f, 0.0f, 0.0f}, 0.05f}, // down the right side: clockwise
        {{0.0f, 0.1f, 0.0f}, {0.0f, 0.5f, 0.0f}, 0.0f},    // straight out from the centre
        {{0.1f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},    // the pointer on the centre
        {{0.0f, 0.0f, 0.0f}, {0.3f, 0.2f, 0.0f}, 0.0f},    // a resting finger
    };
    for (const Case& c : cases) {
        const float turn = VaultPuzzle::DragTurn(c.drag, c.pointer);
        EXPECT_FALSE(std::isnan(turn));
        EXPECT_NEAR(turn, c.turn, 1e-6f) << c.drag.x << "," << c.drag.y;
    }
}

TEST(VaultDials, UnlockOnlyWhenEveryDialIsStrictlyWithinTheGoal) {
    struct Case {
        float dial1, dial3; // degrees; dial 2 stays at 0
        bool unlocks;
    };
    const Case cases[] = {
        {9.9f, 350.1f, true},  // 9.9 either way of the mark
        {355.0f, 5.0f, true},  // 355 counts as 5 from the mark
        {10.0f, 0.0f, false},  // the goal itself is not within it
        {0.0f, 350.0f, false}, // nor is 350
        {180.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        engine::ScopedTestServices services;
        engine::World world;
        auto* vault = world.CreateObject("Vault")->AddComponent<Vault>();
        engine::Transform* dials[3];
        for (engine::Transform*& d : dials) {
            d = &world.CreateObject("Dial")->transform();
        }
        vault->pivot1 = dials[0];
        vault->pivot2 = dials[1];
        vault->pivot3 = dials[2];
        dials[0]->SetLocalRotation(engine::math::Euler(0.0f, 0.0f, c.dial1));
        dials[2]->SetLocalRotation(engine::math::Euler(0.0f, 0.0f, c.dial3));
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(vault->IsUnlocked(), c.unlocks) << c.dial1 << " " << c.dial3;
        EXPECT_EQ(services.haptics.Count(engine::HapticKind::HeavyImpact), c.unlocks ? 1u : 0u);
        // Unlocked, the dials settle onto their marks and the door opens a
        // second later, with one success pulse.
        for (int i = 0; i < 70; ++i) {
            world.Step(1.0f / 60.0f);
        }
        EXPECT_EQ(vault->IsOpened(), c.unlocks);
        EXPECT_EQ(services.haptics.Count(engine::HapticKind::Success), c.unlocks ? 1u : 0u);
    }
}

// A dial turned into the catch clicks exactly onto its mark, once, and its
// mark lights; it holds against a nudge and comes off with a firm turn,
// taking that whole turn with it.
TEST(VaultDials, ADialClicksHomeHoldsAgainstANudgeAndComesOffWithAFirmTurn) {
    engine::ScopedTestServices services;
    engine::World world;
    auto* vault = world.CreateObject("Vault")->AddComponent<Vault>();
    vault->rotate_speed = 1.0f; // a side of 1 turns a dial a degree
    engine::Transform* dial = &world.CreateObject("Dial")->transform();
    vault->pivot1 = dial;
    vault->pivot2 = &world.CreateObject("Dial2")->transform();
    vault->pivot3 = &world.CreateObject("Dial3")->transform();
    vault->pivot3->SetLocalRotation(engine::math::Euler(0.0f, 0.0f, 90.0f)); // keeps it locked
    auto* mark = world.CreateObject("Mark")->AddComponent<engine::ShapeRenderer>();
    vault->marks[0] = mark;
    dial->SetLocalRotation(engine::math::Euler(0.0f, 0.0f, 30.0f));
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(mark->colour, vault->mark_colour);

    vault->RotatePart1(-10.0f); // to 20: outside the catch
    EXPECT_FALSE(vault->IsHome(0));
    vault->RotatePart1(-9.0f); // to 11: inside it
    EXPECT_TRUE(vault->IsHome(0));
    EXPECT_NEAR(Vault::DistanceFromMark(*dial), 0.0f, 1e-3f);
    EXPECT_EQ(services.haptics.Count(engine::HapticKind::Selection), 1u);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(mark->colour, vault->mark_lit_colour);

    vault->RotatePart1(10.0f); // a nudge, under the detent
    vault->RotatePart1(-4.0f);
    EXPECT_TRUE(vault->IsHome(0));
    EXPECT_NEAR(Vault::DistanceFromMark(*dial), 0.0f, 1e-3f);
    vault->RotatePart1(20.0f); // 26 in all: past the detent of 18
    EXPECT_FALSE(vault->IsHome(0));
    EXPECT_NEAR(Vault::DistanceFromMark(*dial), 26.0f, 1e-3f);
    EXPECT_EQ(services.haptics.Count(engine::HapticKind::Selection), 1u);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(mark->colour, vault->mark_colour);
}

class VaultScene : public test::PuzzleScene {
protected:
    void Open(std::initializer_list<float> draws) {
        for (const float v : draws) {
            random.Push(v);
        }
        engine::Services::SetRandom(&random);
        Enter("intro_2");
        vault = VaultPuzzle::Get()->vault;
    }
    // A drag along the top of the screen, from left to right when `clockwise`.
    void DragAlongTheTop(bool clockwise, int frames) {
        const float from = clockwise ? -0.3f : 0.3f;
        input->Press(Pixels(from, 0.6f)).DragTo(Pixels(-from, 0.6f), frames).Release();
    }
    engine::ScriptedRandom random;
    Vault* vault = nullptr;
};

TEST_F(VaultScene, DialsStartingOnTheirMarksOpenItWithoutATouch) {
    // Dial 1 at 0.02 of a turn (7 degrees) and dial 3 at 0.99 (356 degrees):
    // both within the goal. Then the music's draw.
    Open({0.02f, 0.99f, 0.0f});
    EXPECT_TRUE(vault->IsUnlocked());
    Seconds(1.1f);
    EXPECT_TRUE(vault->IsOpened());
}

TEST_F(VaultScene, AnticlockwiseTurnsOnlyTheThirdDialSoAnOvershootNeedsAFullTurn) {
    Open({0.5f, 0.5f, 0.0f}); // both dials half a turn from their marks
    const float dial1 = Angle(vault->pivot1);
    const float dial3 = Angle(vault->pivot3);
    DragAlongTheTop(false, 20);
    EXPECT_NEAR(Angle(vault->pivot1), dial1, 1e-3f);
    EXPECT_GT(std::abs(Angle(vault->pivot3) - dial3), 5.0f);

    const float before = Angle(vault->pivot1);
    DragAlongTheTop(true, 20);
    const float turned = Angle(vault->pivot1) - before;
    EXPECT_GT(turned, 5.0f);
    // Going back anticlockwise does not take that turn back.
    DragAlongTheTop(false, 20);
    EXPECT_NEAR(Angle(vault->pivot1) - before, turned, 1e-3f);
}

TEST_F(VaultScene, AFingerThatRestsTurnsNothingAndNeverSpoilsADial) {
    Open({0.3f, 0.6f, 0.0f});
    const engine::Quat d1 = vault->pivot1->localRotation();
    const engine::Quat d3 = vault->pivot3->localRotation();
    input->Press(Pixels(0.4f, 0.4f));
    Frames(30);
    input->Press(Pixels(0.0f, 0.0f)); // and on the very centre
    Frames(30);
    EXPECT_EQ(vault->pivot1->localRotation(), d1);
    EXPECT_EQ(vault->pivot3->localRotation(), d3);
    EXPECT_FALSE(std::isnan(vault->pivot1->localRotation().w));
}

TEST_F(VaultScene, TheHintShowsWhenTheFingerLiftsBeforeTheLockGives) {
    Open({0.3f, 0.6f, 0.0f});
    UIPanel* hint = VaultUI::Get()->tutorial;
    Frames(2);
    EXPECT_TRUE(hint->IsVisible());
    input->Press(Pixels(0.0f, 0.5f));
    EXPECT_FALSE(hint->IsVisible());
    input->Release();
    EXPECT_TRUE(hint->IsVisible());
    EXPECT_TRUE(VaultUI::Get()->title->activeSelf());
}

} // namespace
