/*
 * Checks a bull's whole course: the roll that decides whether it stays, the tap that wakes it, the
 * chase behind the hero, the choice of a marked lane, the charge and the removal. A schedule that
 * starts at -1 and rises at a fixed rate sets the times, so the tests step to just before and just
 * after each point. Bulls are built by the fixture on top of the ability scene, and cases that
 * need a clean world load an empty scene and build the level again.
 */
#include "tests/game/abilities/AbilityScene.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/fx/ThreatMark.h"
#include "game/opponents/Toro.h"

namespace game::testing {
namespace {

using engine::Vec3;

class ToroTest : public AbilityScene {
protected:
    void SetUp() override {
        AbilityScene::SetUp();
        // At odds of 1 the appearance roll keeps standing bulls, so tests about other behaviour do
        // not lose theirs by chance.
        level.toro_appear_percent = 1.0f;
        world.RegisterScene("Fresh", [](engine::World&) {});
        Build();
        Frames(1);
    }

    Toro* AddBull(const Vec3& at, bool active = false) {
        Toro* t = nullptr;
        world.Build([&] {
            GameObject* o = world.CreateObject("Bull");
            o->transform().SetPosition(at);
            o->AddComponent<engine::BoxCollider>(Vec3(1.5f, 2.0f, 3.0f), Vec3(0.0f, 1.0f, 0.0f))
                ->SetTrigger(true);
            // The model with its animator is in place before Toro is attached. The active flag is
            // set inside the same Build call, as an active bull is exempt from the roll.
            world.CreateObject("Model", o)->AddComponent<engine::Animator>();
            t = o->AddComponent<Toro>();
            t->active = active;
        });
        return t;
    }
};

TEST_F(ToroTest, AStandingBullStaysOnlyWhenTheRollFallsUnderTheLevelsOdds) {
    struct Case {
        float odds, draw;
        bool active, stays;
    };
    // The draw must be strictly below the odds: 0.29 against 0.3 stays, 0.3 against 0.3 goes, and
    // even odds of 1 lose to a draw of 1. The last row shows an active bull staying at odds of 0.
    const Case cases[] = {
        {0.0f, 0.0f, false, false}, {1.0f, 0.999f, false, true}, {1.0f, 1.0f, false, false},
        {0.3f, 0.29f, false, true}, {0.3f, 0.3f, false, false},  {0.0f, 0.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.odds << " " << c.draw << " " << c.active);
        engine::ScriptedRandom draws{c.draw};
        engine::Services::SetRandom(&draws);
        level.toro_appear_percent = c.odds;
        AddBull({6.0f, 0.0f, -50.0f}, c.active);
        Frames(1);
        EXPECT_EQ(Made("Bull").size(), c.stays ? 1u : 0u);
        // The scripted source is local to this pass of the loop, so the shared one goes back in
        // before it is destroyed and before the level is rebuilt.
        engine::Services::SetRandom(&services.random);
        world.LoadScene("Fresh");
        Frames(1);
        Build();
        Frames(1);
    }
}

TEST_F(ToroTest, ATappedBullTrailsTheHeroThenChargesAt18_75sAndIsGoneAt37_5s) {
    hero->move_speed = 10.0f;
    hero->transform().SetPosition({0.0f, 0.0f, -30.0f});
    Toro* bull = AddBull({6.0f, 0.0f, 0.0f});
    Frames(1);
    // The speed is taken while the hero runs at 10 and then kept: after he stops, the charge below
    // still covers 20 units in a second.
    EXPECT_FLOAT_EQ(bull->move_speed, 20.0f);
    EXPECT_FALSE(bull->IsActive());
    bull->OnTap();
    bull->OnTap(); // a second tap does nothing more
    EXPECT_TRUE(bull->IsActive());
    EXPECT_EQ(bull->animator->TriggerCount("Attack"), 1);
    hero->move_speed = 0.0f; // the hero stands, so the chase point does too
    Seconds(4.0f);
    const Vec3 h = hero->transform().position();
    EXPECT_NEAR(engine::math::Distance(bull->transform().position(), h), 15.0f, 0.5f);
    EXPECT_FALSE(bull->animator->GetBool("Run")) << "caught up, it waits";
    // Ends two frames before 18.75 s, and the next step ends two frames after it, so the charge
    // has to start inside that window.
    Seconds(18.75f - 4.0f - 2 * kDt);
    EXPECT_FALSE(bull->ended);
    Seconds(4 * kDt);
    EXPECT_TRUE(bull->ended);
    const float z = bull->transform().position().z;
    Seconds(1.0f);
    EXPECT_NEAR(bull->transform().position().z, z - 20.0f, 0.01f) << "straight on, at its speed";
    // Brings the total to two frames short of 37.5 s, where the bull must still exist; six more
    // frames take it past the end.
    Seconds(37.5f - 19.75f - 4 * kDt);
    EXPECT_EQ(Made("Bull").size(), 1u);
    Seconds(6 * kDt);
    EXPECT_TRUE(Made("Bull").empty());
}

// Before it charges it settles on a lane and marks it, so a hero who steps
// off the mark is not run down.
TEST_F(ToroTest, ItSettlesOnAMarkedLaneBeforeTheChargeAndMissesAHeroWhoStepsOff) {
    world.RegisterTemplate(ThreatMark::kLaneTemplate, [](engine::World& w) {
        GameObject* o = w.CreateObject("Lane");
        o->AddComponent<ThreatMark>();
        return o;
    });
    hero->move_speed = 6.0f;
    Toro* bull = AddBull({0.0f, 0.0f, 15.0f}, true);
    Frames(1);
    // The schedule climbs from -1, so it reaches a value v after (v + 1) / rate seconds. The
    // checks on the lane sit 0.1 s either side of this moment.
    const float settle = (Toro::kLaneFixAt + 1.0f) / Toro::kScheduleRate;
    const float charge = (Toro::kChargeAt + 1.0f) / Toro::kScheduleRate;
    Seconds(settle - 0.1f);
    EXPECT_FALSE(bull->lane_fixed);
    EXPECT_EQ(bull->lane_mark.get(), nullptr);
    Seconds(0.2f);
    ASSERT_TRUE(bull->lane_fixed);
    ASSERT_NE(bull->lane_mark.get(), nullptr);
    EXPECT_NEAR(bull->lane_mark->x, bull->transform().position().x, 1e-4f);
    EXPECT_GT(charge - settle, 1.5f) << "time for a person to see it and steer";
    // The hero steps two units aside; the bull no longer follows him across.
    hero->transform().SetPosition(hero->transform().position() + Vec3(2.0f, 0.0f, 0.0f));
    // Runs to about 2.1 s after the charge begins, long enough for the bull to get past the
    // running hero.
    Seconds(charge - settle + 2.0f);
    EXPECT_TRUE(bull->ended);
    EXPECT_NEAR(bull->transform().position().x, bull->lane_x, 1e-4f);
    EXPECT_LT(bull->transform().position().z, hero->transform().position().z) << "it went past";
    EXPECT_EQ(hero->tackle_count, 0);
    EXPECT_EQ(bull->lane_mark.get(), nullptr) << "past the hero, its lane is no warning";
}

TEST_F(ToroTest, ABullAheadOfTheHeroStandsUntilTheChasePointPassesIt) {
    // Already active, so it stands only because the point it chases, behind the hero, is also
    // behind the bull; it does not turn back for it.
    Toro* bull = AddBull({0.0f, 0.0f, -40.0f}, true);
    Frames(1);
    const Vec3 at = bull->transform().position();
    Seconds(1.0f);
    EXPECT_EQ(bull->transform().position(), at);
    EXPECT_FALSE(bull->animator->GetBool("Run"));
}

TEST_F(ToroTest, ItKnocksDownOfficersWrecksCarsAndTacklesTheHeroOnlyWhileTheRunIsOn) {
    struct Case {
        const char* what;
        bool paused, ended;
        int tackles;
    };
    const Case cases[] = {
        {"running", false, false, 1}, {"paused", true, false, 0}, {"escaped", false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty scene, so no officer, car or tackle count carries over
        // from the one before.
        world.LoadScene("Fresh");
        Frames(1);
        Build();
        hero->life = 3;
        Police* officer = AddOfficer({0.0f, 0.0f, -20.0f});
        // Switched off so that he does not leave his place; the bull's hit must kill him all the
        // same.
        officer->SetEnabled(false);
        PoliceCar* car = AddCar({0.0f, 0.0f, -40.0f}); // near enough to be kept
        Frames(1);
        game->paused = c.paused;
        game->ended = c.ended;
        Toro* bull = AddBull({0.0f, 0.0f, -20.0f}, true);
        Frames(2);
        EXPECT_TRUE(officer->IsDead());
        // The bull is set onto each target by hand, with two frames for the contact to take
        // effect. Officer and car fall in all three cases; only the tackle on the hero depends on
        // the run being on.
        bull->transform().SetPosition({0.0f, 0.0f, -40.0f});
        Frames(2);
        EXPECT_TRUE(car->IsExploded());
        bull->transform().SetPosition({0.0f, 0.0f, 0.0f});
        Frames(2);
        EXPECT_EQ(hero->tackle_count, c.tackles);
        // Staying on him is one tackle, not one a frame.
        Frames(10);
        EXPECT_EQ(hero->tackle_count, c.tackles);
    }
}

} // namespace
} // namespace game::testing
