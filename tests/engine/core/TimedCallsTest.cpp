/*
 * Steps a world frame by frame and checks when delayed calls and coroutine routines fire, in what
 * order, and what stops them. Both are started through a component, the owner, and end with it.
 * Plain waits count scaled time and unscaled waits count real time, so the tests set the time
 * scale and compare against the real time they step through.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Behaviour;
using engine::Routine;
using engine::World;

// Has no behaviour of its own; it is there to own the calls and routines.
struct Owner : Behaviour {};

class TimedTest : public ::testing::Test {
protected:
    // Steps whole 1/60 s frames until `seconds` of real time have passed.
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 1.9 s gives 114 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0f / 60.0f);
        }
    }
    World world;
};

TEST_F(TimedTest, InvokeWaitsScaledSecondsAtHalfSpeed) {
    world.time().SetTimeScale(0.5f);
    auto* owner = world.CreateObject("o")->AddComponent<Owner>();
    int calls = 0;
    owner->Invoke("AfterTackle", 1.0f, [&] { ++calls; });
    EXPECT_TRUE(owner->IsInvoking("AfterTackle"));
    // 1.9 real seconds are 0.95 scaled, just short of the wait; the next 0.2 bring it to 1.05.
    RunFor(1.9);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(owner->IsInvoking("AfterTackle"));
}

TEST_F(TimedTest, AWaitEndsOnTheFrameThatReachesItDespiteFloatFrames) {
    auto* obj = world.CreateObject("o");
    auto* owner = obj->AddComponent<Owner>();
    int call_frame = 0, routine_frame = 0;
    owner->Invoke("Later", 1.0f, [&] { call_frame = static_cast<int>(world.time().frameCount()); });
    // The lambda is a temporary that dies before the routine resumes. What the routine needs is
    // passed as parameters, which live in the coroutine's frame; captures would dangle after the
    // first wait.
    owner->StartRoutine([](World& w, int& f) -> Routine {
        co_await engine::WaitSeconds{1.0f};
        f = static_cast<int>(w.time().frameCount());
    }(world, routine_frame));
    auto* doomed = world.CreateObject("doomed");
    world.Destroy(doomed, 1.0f);
    auto life = doomed->weak();
    // 49 frames make 0.98 s. The fiftieth must end all three waits, even if the summed float steps
    // fall a hair under 1.0.
    for (int i = 0; i < 49; ++i) {
        world.Step(0.02f);
    }
    EXPECT_TRUE(life);
    world.Step(0.02f);
    EXPECT_EQ(call_frame, 50);
    EXPECT_EQ(routine_frame, 50);
    EXPECT_FALSE(life);
}

TEST_F(TimedTest, CallsRunInDueOrderAndCanBeCancelled) {
    auto* owner = world.CreateObject("o")->AddComponent<Owner>();
    std::vector<int> order;
    owner->Invoke("B", 0.2f, [&] { order.push_back(2); });
    owner->Invoke("A", 0.1f, [&] { order.push_back(1); });
    // Due at the same moment as B, so the order in which they were added decides: 2 before 3.
    owner->Invoke("C", 0.2f, [&] { order.push_back(3); });
    owner->Invoke("Gone", 0.15f, [&] { order.push_back(99); });
    owner->CancelInvoke("Gone");
    RunFor(0.5);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimedTest, DestroyingTheOwnerEndsCallsAndRoutines) {
    auto* obj = world.CreateObject("o");
    auto* owner = obj->AddComponent<Owner>();
    int calls = 0, resumed = 0;
    owner->Invoke("Later", 0.5f, [&] { ++calls; });
    // The loop has no exit, so a routine count of zero at the end can come from nothing but the
    // owner's destruction.
    owner->StartRoutine([](int& r) -> Routine {
        for (;;) {
            co_await engine::WaitSeconds{0.1f};
            ++r;
        }
    }(resumed));
    RunFor(0.25);
    const int before = resumed;
    EXPECT_GE(before, 1);
    world.Destroy(obj);
    RunFor(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(resumed, before);
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(TimedTest, RoutinesRunToTheirFirstWaitAtOnceAndSeveralRunTogether) {
    world.time().SetTimeScale(0.5f);
    auto* owner = world.CreateObject("o")->AddComponent<Owner>();
    std::vector<std::string> log;
    // The name is taken by value because it is read again after the wait, when the caller's string
    // is gone.
    auto routine = [](std::vector<std::string>& l, std::string name, float wait) -> Routine {
        l.push_back(name + " begin");
        co_await engine::WaitSeconds{wait};
        l.push_back(name + " end");
    };
    owner->StartRoutine(routine(log, "slow", 1.0f));
    owner->StartRoutine(routine(log, "fast", 0.5f));
    EXPECT_EQ(log, (std::vector<std::string>{"slow begin", "fast begin"}));
    RunFor(1.1); // 0.55 scaled seconds
    EXPECT_EQ(log.back(), "fast end");
    RunFor(1.0); // 1.05 scaled seconds
    EXPECT_EQ(log.back(), "slow end");
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(TimedTest, NextFrameResumesOncePerFrameAndStopEndsARoutine) {
    auto* owner = world.CreateObject("o")->AddComponent<Owner>();
    int ticks = 0;
    const auto id = owner->StartRoutine([](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await engine::NextFrame{};
        }
    }(ticks));
    // The first count comes from StartRoutine itself, before any frame; the two steps below bring
    // it to 3.
    EXPECT_EQ(ticks, 1);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(ticks, 3);
    owner->StopRoutine(id);
    world.Step(0.02f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimedTest, UnscaledWaitIgnoresTheTimeScale) {
    // At scale 0 scaled time stands still, so a WaitSeconds here would never end.
    world.time().SetTimeScale(0.0f);
    auto* owner = world.CreateObject("o")->AddComponent<Owner>();
    bool done = false;
    owner->StartRoutine([](bool& d) -> Routine {
        co_await engine::WaitUnscaledSeconds{0.5f};
        d = true;
    }(done));
    RunFor(0.6);
    EXPECT_TRUE(done);
}

} // namespace
