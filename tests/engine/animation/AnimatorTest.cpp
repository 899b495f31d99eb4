/*
 * Drives an Animator by stepping a test scene and checks which state plays, how far its clip has
 * run and which events fired. Clips carry a pose callback taking the time in seconds and the time
 * as a fraction of the length, so a pose written from it shows on the transform how much clip time
 * has passed. Parameters and triggers are set between frames, and the controller acts on them when
 * the scene next steps. Play and Rebind instead take effect at once, even on a disabled
 * controller.
 */
#include "engine/animation/Animator.h"

#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::GameObject;
using engine::Vec3;
using engine::test::TestScene;

// A car whose body rises 2 units a second for the 3 s of "FlyUp", and a
// looping idle that bobs it; the shape content gives the controllers.
struct CarRig {
    // Each member is initialised from the ones above it, so the scene must stay first and the
    // animator after the body. The clip callbacks capture this, so a rig must not be copied or
    // moved once built.
    TestScene scene;
    GameObject* car = scene.Add("Car", Vec3(0.0f));
    GameObject* body = scene.world().CreateObject("Body", car);
    Animator* animator = body->AddComponent<Animator>();
    std::vector<std::string> events;

    CarRig() {
        // Idle is added first and so plays without being asked for. The pose depends only on the
        // fraction n: height 0 in the first half of each second, 0.1 in the second half.
        animator->AddState("Idle", AnimationClip("Idle", 1.0f, true, [this](float, float n) {
                               body->transform().SetLocalPosition(
                                   Vec3(0.0f, n < 0.5f ? 0.0f : 0.1f, 0.0f));
                           }));
        // Height is twice the clip time, so a test can read the time back from it: 1.5 s gives 3,
        // and the end at 3 s gives 6.
        AnimationClip fly("FlyUp", 3.0f, false, [this](float t, float) {
            body->transform().SetLocalPosition(Vec3(0.0f, 2.0f * t, 0.0f));
        });
        // The two events sit on the clip's exact ends, 0 and its full length, where an off-by-one
        // comparison would miss one or fire it twice. They are added before the clip is moved into
        // the controller.
        fly.AddEvent(0.0f, [this] { events.push_back("whoosh"); });
        fly.AddEvent(3.0f, [this] { events.push_back("top"); });
        animator->PlayOnTrigger("FlyUp", std::move(fly));
    }
    float height() const { return body->transform().localPosition().y; }
};

TEST(Animator, TriggerStartsItsClipWhichPosesTheFigureInScaledTime) {
    struct Case {
        float time_scale, speed, seconds, height;
    };
    // The expected height is 2 * min(3, seconds * time scale * speed). Half time gives 0.5 s of
    // clip and height 1, double speed gives 2 s and height 4, and 5 s stops at the clip's 3 s and
    // height 6. At speed 0 the trigger still changes the state, but the clip stays at its start.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 2.0f}, {0.5f, 1.0f, 1.0f, 1.0f}, // the victory's half time slows it
        {1.0f, 2.0f, 1.0f, 4.0f}, {1.0f, 1.0f, 5.0f, 6.0f}, // holds the last pose
        {1.0f, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        CarRig rig;
        rig.scene.world().time().SetTimeScale(c.time_scale);
        rig.animator->SetSpeed(c.speed);
        rig.scene.Frames(1);
        EXPECT_EQ(rig.animator->currentState(), "Idle");
        rig.animator->SetTrigger("FlyUp");
        // Setting a trigger only raises it; the state changes and the trigger is used up when a
        // later frame runs.
        EXPECT_TRUE(rig.animator->GetTrigger("FlyUp"));
        rig.scene.Seconds(c.seconds, 0.02f);
        EXPECT_EQ(rig.animator->currentState(), "FlyUp");
        EXPECT_FALSE(rig.animator->GetTrigger("FlyUp")); // used up
        // The count records how often the trigger was set, so it outlasts the trigger being used
        // up.
        EXPECT_EQ(rig.animator->TriggerCount("FlyUp"), 1);
        EXPECT_NEAR(rig.height(), c.height, 1e-3f) << c.time_scale << " " << c.speed;
    }
}

TEST(Animator, EventsFireOnceAsTheClipPassesThem) {
    CarRig rig;
    rig.scene.Frames(1);
    rig.animator->SetTrigger("FlyUp");
    rig.scene.Seconds(1.0f);
    EXPECT_EQ(rig.events, std::vector<std::string>{"whoosh"});
    // Five seconds have now passed in a 3 s clip. Holding the last pose must not fire "top" again
    // on every frame spent at the end.
    rig.scene.Seconds(4.0f);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"whoosh", "top"}));
    // A trigger into the state already playing starts it over.
    rig.animator->SetTrigger("FlyUp");
    rig.scene.Frames(1);
    EXPECT_LT(rig.height(), 0.1f);
    // The third entry is "whoosh" again: starting over passes the event at time 0 once more.
    EXPECT_EQ(rig.events.size(), 3u);
}

// The clip lasts 0.5 s, so 1.9 s is 3.8 rounds. Events fall at 0, 0.25, 0.5 and so on up to 1.75,
// which makes 8, and the end time lies well clear of any of them so that rounding cannot change
// the count.
TEST(Animator, LoopsWrapAndFireTheirEventsEachRound) {
    TestScene scene(false);
    Animator* a = scene.Add("Runner", Vec3(0.0f))->AddComponent<Animator>();
    int steps = 0;
    AnimationClip run("Run", 0.5f, true);
    run.AddEvent(0.0f, [&] { ++steps; });
    run.AddEvent(0.25f, [&] { ++steps; });
    a->AddState("Run", std::move(run));
    scene.Seconds(1.9f, 0.05f);
    EXPECT_EQ(steps, 8); // two footsteps a round, into the fourth round
    // The normalized time is the fraction of the current round, (1.9 - 1.5) / 0.5 = 0.8, and not
    // the 3.8 rounds played in total.
    EXPECT_NEAR(a->normalizedTime(), 0.8f, 1e-3f);
}

TEST(Animator, ParametersChooseStatesAndTestsReadThemBack) {
    TestScene scene(false);
    Animator* a = scene.Add("Officer", Vec3(0.0f))->AddComponent<Animator>();
    a->AddState("Idle", AnimationClip("Idle", 1.0f, true));
    for (int i = 0; i < 4; ++i) {
        a->AddState("Run" + std::to_string(i), AnimationClip("Run", 1.0f, true));
        a->AddTransition("Idle", "Run" + std::to_string(i), Animator::WhenInteger("Random", i));
    }
    a->AddState("Fast", AnimationClip("Fast", 1.0f, true));
    // An empty source name lets the transition leave whatever state is playing: Fast is reached
    // from Run2 below, and Death from Fast.
    a->AddTransition("", "Fast", Animator::WhenFloatAbove("Speed", 5.0f));
    a->AddState("Death", AnimationClip("Death", 1.0f, false));
    a->AddTransition("", "Death", Animator::OnTrigger("Death"));
    a->AddState("Cheer", AnimationClip("Cheer", 1.0f, true));
    a->AddTransition("Death", "Cheer", Animator::WhenBool("Saved", true));

    // An integer that was never set reads as 0, which is the value Run0 waits for, so Random gets
    // its value before the first frame.
    a->SetInteger("Random", 2);
    scene.Frames(2);
    EXPECT_EQ(a->currentState(), "Run2");
    a->SetInteger("Random", 3); // only from Idle
    a->SetFloat("Speed", 6.0f);
    scene.Frames(1);
    EXPECT_EQ(a->currentState(), "Fast");
    // A condition that keeps holding does not restart the state it led to.
    const float before = a->stateTime();
    scene.Frames(2);
    EXPECT_GT(a->stateTime(), before);
    // Speed has to drop first. At 6 the transition into Fast would still hold from any state and
    // compete with the one into Death.
    a->SetFloat("Speed", 0.0f);
    a->SetTrigger("Death");
    scene.Frames(1);
    EXPECT_EQ(a->currentState(), "Death");
    // Death lasts 1 s but is left after a single frame: a transition whose condition holds does
    // not wait for the clip to end.
    a->SetBool("Saved", true);
    scene.Frames(1);
    EXPECT_EQ(a->currentState(), "Cheer");

    EXPECT_EQ(a->GetInteger("Random"), 3);
    EXPECT_TRUE(a->GetBool("Saved"));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(a->TriggerCount("Death"), 1);
    // Reading a name that was never set gives false or 0 and is not an error.
    EXPECT_FALSE(a->GetBool("Never"));
    EXPECT_EQ(a->GetInteger("Never"), 0);
    EXPECT_EQ(a->TriggerCount("Never"), 0);
    // Each kind has names of its own.
    a->SetBool("Random", true);
    a->SetTrigger("Random");
    EXPECT_EQ(a->GetInteger("Random"), 3);
    EXPECT_FLOAT_EQ(a->GetFloat("Random"), 0.0f);
    // Writing 0 to the integer "Saved" must leave the bool of the same name true.
    a->SetInteger("Saved", 0);
    EXPECT_TRUE(a->GetBool("Saved"));
}

// No transition listens for "Jump", so frames alone never use it up. Resetting lowers the trigger
// but keeps the count of times it was set.
TEST(Animator, TriggerWithNothingToDoStaysSetUntilReset) {
    TestScene scene(false);
    Animator* a = scene.Add("Hero", Vec3(0.0f))->AddComponent<Animator>();
    a->AddState("Run", AnimationClip("Run", 1.0f, true));
    a->SetTrigger("Jump");
    scene.Frames(3);
    EXPECT_TRUE(a->GetTrigger("Jump"));
    a->ResetTrigger("Jump");
    EXPECT_FALSE(a->GetTrigger("Jump"));
    EXPECT_EQ(a->TriggerCount("Jump"), 1);
}

TEST(Animator, NextStateFollowsAClipThatEnds) {
    TestScene scene(false);
    Animator* a = scene.Add("Hero", Vec3(0.0f))->AddComponent<Animator>();
    a->AddState("Run", AnimationClip("Run", 1.0f, true));
    // The last argument names the state to enter when the 0.4 s clip ends. At 0.3 s Throw still
    // plays; at 0.5 s Run has been playing for about 0.1 s, give or take one 0.02 s frame.
    a->PlayOnTrigger("Throw", AnimationClip("Throw", 0.4f, false), "Run");
    scene.Frames(1);
    a->SetTrigger("Throw");
    scene.Seconds(0.3f, 0.02f);
    EXPECT_EQ(a->currentState(), "Throw");
    scene.Seconds(0.2f, 0.02f);
    EXPECT_EQ(a->currentState(), "Run");
    // The leftover time of the frame carries into the next clip.
    EXPECT_NEAR(a->stateTime(), 0.1f, 0.021f);
}

TEST(Animator, DisabledControllerHoldsAndRestartsFromItsFirstFrame) {
    // The intro camera: made disabled, waiting at its first frame; enabled and
    // restarted when the intro begins.
    TestScene scene(false);
    GameObject* cam = scene.Add("IntroCamera", Vec3(0.0f));
    Animator* a = cam->AddComponent<Animator>();
    a->AddState("Intro", AnimationClip("Intro", 4.0f, false, [cam](float t, float) {
                    cam->transform().SetPosition(Vec3(0.0f, 10.0f - t, -t));
                }));
    // Disabled before any frame has run, so the pose callback is not called and the camera stays
    // at the origin for the whole second.
    a->SetEnabled(false);
    scene.Seconds(1.0f);
    EXPECT_EQ(cam->transform().position(), Vec3(0.0f));
    // Rebind poses the first frame immediately, without a step and while disabled: t = 0 gives (0,
    // 10, 0).
    a->Rebind();
    EXPECT_EQ(cam->transform().position(), Vec3(0.0f, 10.0f, 0.0f));
    a->SetEnabled(true);
    scene.Seconds(2.0f, 0.02f);
    EXPECT_NEAR(cam->transform().position().z, -2.0f, 1e-3f);
    a->SetEnabled(false);
    scene.Seconds(1.0f);
    EXPECT_NEAR(cam->transform().position().z, -2.0f, 1e-3f);
    // The start is a fraction of the clip: 0.5 of 4 s is t = 2, hence z = -2. Left out, it is 0
    // and the pose returns to the first frame.
    a->Play("Intro", 0.5f);
    EXPECT_NEAR(cam->transform().position().z, -2.0f, 1e-3f);
    a->Play("Intro");
    EXPECT_EQ(cam->transform().position(), Vec3(0.0f, 10.0f, 0.0f));
    a->SetTrigger("Left");
    // Rebind also drops triggers that are still waiting.
    a->Rebind();
    EXPECT_FALSE(a->GetTrigger("Left"));
}

TEST(Animator, EventsMayAddStatesWhileTheirClipPlays) {
    // The playing clip must stay where it is while states are added behind it,
    // whether it is the first state or a later one.
    for (const bool from_first : {true, false}) {
        TestScene scene(false);
        Animator* a = scene.Add("Box", Vec3(0.0f))->AddComponent<Animator>();
        int added = 0;
        int after = 0;
        AnimationClip grow("Grow", 0.5f, true);
        grow.AddEvent(0.1f, [&] {
            // Forty states are enough to make a growing container move its elements, which would
            // pull the clip out from under the event that is running.
            for (int i = 0; i < 40; ++i) {
                a->AddState("Extra" + std::to_string(added++), AnimationClip("Extra", 1.0f, true));
            }
        });
        grow.AddEvent(0.2f, [&] { ++after; });
        if (!from_first) {
            a->AddState("Idle", AnimationClip("Idle", 1.0f, true));
            a->PlayOnTrigger("Grow", std::move(grow));
            a->SetTrigger("Grow");
        } else {
            a->AddState("Grow", std::move(grow));
        }
        scene.Seconds(0.3f, 0.02f);
        EXPECT_EQ(a->currentState(), "Grow") << from_first;
        EXPECT_EQ(added, 40);
        // The second event lies behind the one that added the states, so it fires only if the clip
        // went on undisturbed.
        EXPECT_EQ(after, 1);
        a->Play("Extra39");
        EXPECT_EQ(a->currentState(), "Extra39");
    }
}

TEST(Animator, EventThatRestartsTheControllerWins) {
    TestScene scene(false);
    Animator* a = scene.Add("Box", Vec3(0.0f))->AddComponent<Animator>();
    a->AddState("Idle", AnimationClip("Idle", 1.0f, true));
    AnimationClip open("Open", 1.0f, false);
    // Open would go to Idle by itself only at 1 s, so being in Idle at 0.6 s, about 0.1 s in, can
    // only come from this call. The frame that fired the event must not carry on with Open
    // afterwards.
    open.AddEvent(0.5f, [a] { a->Play("Idle"); });
    a->PlayOnTrigger("Open", std::move(open), "Idle");
    scene.Frames(1);
    a->SetTrigger("Open");
    scene.Seconds(0.6f, 0.02f);
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_LT(a->stateTime(), 0.2f);
}

} // namespace
