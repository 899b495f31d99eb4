/*
 * Plays the desert_2 cliff heist through its states and checks what moves it from one to the next.
 * Randomness comes from a scripted queue, which has to be filled before the code that draws from
 * it runs. Some tests step frames until a state is reached; others set the state or timer directly
 * and call the puzzle's handlers. The last one builds the puzzle alone in a bare world.
 */
#include "engine/core/GameObject.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/puzzles/BagFall.h"
#include "game/puzzles/CliffPuzzle.h"
#include "game/puzzles/PuzzleScene.h"
#include "game/puzzles/ThePuzzleCamera.h"
#include "game/services/TheAudio.h"

namespace {

using namespace game;
using State = CliffPuzzleState;

class CliffScene : public test::PuzzleScene {
protected:
    // Draws in 0 .. 1: the cliff face's layout, the music, then each
    // attempt's drop point (and, after a loss, the next layout).
    void Open(std::initializer_list<float> draws) {
        for (const float v : draws) {
            random.Push(v);
        }
        // Has to come before Enter, because the layout and the music are drawn while the scene
        // opens.
        engine::Services::SetRandom(&random);
        Enter("desert_2");
        cliff = CliffPuzzle::Get();
    }
    int ActiveSlides() const {
        int n = 0;
        for (const engine::GameObject* g : cliff->slide_groups) {
            n += g->activeSelf() ? 1 : 0;
        }
        return n;
    }
    size_t Count(const std::string& name) const {
        size_t n = 0;
        for (const auto& o : world->objects()) {
            n += !o->destroyed() && o->name() == name ? 1 : 0;
        }
        return n;
    }
    engine::ScriptedRandom random;
    CliffPuzzle* cliff = nullptr;
};

TEST_F(CliffScene, ABagIsCaughtOnceAndOnlyWhileThePlayerIsCatching) {
    Open({0.0f, 0.0f, 0.5f});
    // Neither a catch nor a landing counts before Gameplay, so both calls must leave the state
    // alone.
    for (const State s : {State::Intro, State::Throw}) {
        cliff->state = s;
        cliff->CatchBag(nullptr);
        cliff->BagTouchFloor(nullptr);
        EXPECT_EQ(cliff->state, s);
    }
    EXPECT_EQ(Events("puzzle_completed_desert_2"), 0u);
    cliff->state = State::Gameplay;
    cliff->CatchBag(nullptr);
    EXPECT_EQ(cliff->state, State::Ended);
    // Once Ended, a second catch or a late landing must change nothing, and the completion event
    // must not be sent again.
    cliff->CatchBag(nullptr);
    cliff->BagTouchFloor(nullptr);
    EXPECT_EQ(cliff->state, State::Ended);
    EXPECT_EQ(Events("puzzle_completed_desert_2"), 1u);
}

TEST_F(CliffScene, ABagDroppedFarFromTheCartIsLostAndTheAccompliceTriesAgain) {
    // Layout 0, music, a drop at 0.95 of the way across (x = 3.15, beyond the
    // cart's reach from the middle), then layout 2 after the loss.
    Open({0.0f, 0.0f, 0.95f, 0.9f});
    EXPECT_TRUE(cliff->slide_groups[0]->activeSelf());
    EXPECT_EQ(ActiveSlides(), 1);
    const float lost = SecondsUntil([&] { return cliff->state == State::Gameplay; }, 8.0f) +
                       SecondsUntil([&] { return cliff->state == State::Intro; }, 5.0f);
    EXPECT_GT(lost, 6.0f);
    EXPECT_NEAR(cliff->targ_pos.x, 3.15f, 1e-4f);
    EXPECT_GT(ThePuzzleCamera::Get()->shake_timer, 0.0f);
    EXPECT_TRUE(TheAudio::Get()->IsPlaying("fail"));
    EXPECT_EQ(Count("DustPuff"), 1u);
    EXPECT_EQ(Count("CliffBag"), 0u);
    EXPECT_TRUE(cliff->slide_groups[2]->activeSelf());
    EXPECT_EQ(ActiveSlides(), 1);
    // The next bag comes four seconds later, to a new drop point.
    random.Push(0.5f);
    const float again = SecondsUntil([&] { return cliff->state == State::Throw; }, 6.0f);
    EXPECT_NEAR(again, 4.0f, 2.0f * Dt());
    EXPECT_EQ(Count("CliffBag"), 1u);
    // A draw of 0.5 is the middle. With 0.95 landing at 3.15, a whole draw spans 7 units, from
    // -3.5 to 3.5.
    EXPECT_NEAR(cliff->targ_pos.x, 0.0f, 1e-4f);
}

TEST_F(CliffScene, ABagNotCaughtInTenSecondsIsLostWithoutADustCloud) {
    Open({0.0f, 0.0f, 0.5f});
    ASSERT_GE(SecondsUntil([&] { return cliff->state == State::Gameplay; }, 8.0f), 0.0f);
    // As if the bag had hung on a ledge: it never lands.
    for (const auto& o : world->objects()) {
        if (o->GetComponent<BagFall>()) {
            world->Destroy(o.get());
        }
    }
    cliff->timer = 9.99f;
    // 9.99 s plus one frame of 1/60 s is about 10.007 s, already past the limit; the second frame
    // is slack.
    Frames(2);
    EXPECT_EQ(cliff->state, State::Intro);
    // A landing leaves one puff, so finding none shows that the timer ended this attempt.
    EXPECT_EQ(Count("DustPuff"), 0u);
}

TEST_F(CliffScene, HoldingTheLeftHalfRollsTheCartLeftUntilItsEnd) {
    Open({0.0f, 0.0f, 0.5f});
    ASSERT_GE(SecondsUntil([&] { return cliff->state == State::Gameplay; }, 8.0f), 0.0f);
    EXPECT_TRUE(cliff->ui_tuto->activeSelf());
    input->Press(Pixels(-0.6f, -0.5f));
    Seconds(1.5f);
    // Compared exactly, since the cart must stop on its limit and not merely near it.
    EXPECT_EQ(cliff->cart->transform().position().x, -cliff->cart_max);
}

// With no slide groups to pick from, both the explicit setup and the loss that returns to Intro
// must cope with an empty list.
TEST(CliffEmpty, ACliffWithoutLayoutsOrMusicStillPlays) {
    engine::ScopedTestServices services;
    engine::World w;
    auto* cliff = w.CreateObject("Cliff")->AddComponent<CliffPuzzle>();
    w.Step(1.0f / 60.0f);
    cliff->SetupSlides();
    cliff->state = State::Gameplay;
    cliff->BagTouchFloor(nullptr);
    EXPECT_EQ(cliff->state, State::Intro);
}

} // namespace
