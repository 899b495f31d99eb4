/*
 * Exercises the attack helicopter and its missiles: the timing of waves and shots, what cancels a
 * shot during the aim, where missiles go and what their blasts reach, and how the helicopter is
 * brought down. A typical test sets the level's values, builds the run, adds a helicopter or
 * missile and steps one frame before measuring. Timing tests use marker missiles, whose creation
 * times and weak handles the fixture records, while blast tests use real ones. Tables of cases
 * call Rebuild between rows so that nothing recorded for one row reaches the next.
 */
#include "tests/game/abilities/AbilityScene.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/abilities/AbilityBubble.h"
#include "game/abilities/Jet.h"
#include "game/opponents/Helico.h"
#include "game/opponents/Missile.h"

#include <algorithm>
#include <cmath>

namespace game::testing {
namespace {

using engine::Vec3;

// The helicopter over a run: the level's wave values, a launch point, a body
// and a gunner with their animation controllers, and missiles that are either
// real (with a trigger volume) or bare markers that only remember their frame.
class HelicoTest : public AbilityScene {
protected:
    void SetUp() override {
        AbilityScene::SetUp();
        data.explosion_prefab = "Explosion";
        level.helicopter_on = true;
        level.helicopter_shoot_interval = 4.0f;
        level.helicopter_wave_duration = 10.0f;
        level.helicopter_wave_interval = 30.0f;
        level.helicopter_wave_interval_dec = 10.0f;
        // Runs at the moment a missile is made, which is the start of the aim and not the launch.
        // Launched() tells the two apart by whether the marker is active.
        world.RegisterTemplate("Marker", [this](engine::World& w) {
            shots.push_back(world.time().time());
            GameObject* o = w.CreateObject("Marker");
            markers.push_back(o->weak());
            return o;
        });
        world.RegisterTemplate("Missile", [](engine::World& w) { return RealMissile(w); });
        world.RegisterScene("Fresh", [](engine::World&) {});
    }

    // Clears the world for the next case of a table, and builds the run again.
    void Rebuild() {
        // Loading the empty scene drops the old run, and the frame lets that happen before the
        // records are cleared. Stale entries would otherwise be counted in the next case. Level
        // values a case needs are set before this is called.
        world.LoadScene("Fresh");
        Frames(1);
        shots.clear();
        markers.clear();
        spawned.clear();
        Build();
    }

    // Static because the template's lambda captures nothing and so has no fixture to call it on.
    static GameObject* RealMissile(engine::World& w) {
        GameObject* o = w.CreateObject("Missile");
        o->AddComponent<engine::SphereCollider>(0.5f)->SetTrigger(true);
        o->AddComponent<Missile>()->explosion = "Explosion";
        return o;
    }

    Helico* AddHelico(const std::string& missile = "Marker") {
        Helico* h = nullptr;
        world.Build([&] {
            GameObject* o = world.CreateObject("Helicopter");
            // The height of 5 matters later: it is the floor to which the wreck is expected to
            // settle.
            o->transform().SetPosition({4.0f, 5.0f, 10.0f});
            o->AddComponent<engine::BoxCollider>(Vec3(2.0f))->SetTrigger(true);
            GameObject* body = world.CreateObject("Body", o);
            GameObject* gunner = world.CreateObject("Gunner", o);
            GameObject* root = world.CreateObject("Launch", gunner);
            h = o->AddComponent<Helico>();
            h->helico = body->AddComponent<engine::Animator>();
            h->helico_guy = gunner->AddComponent<engine::Animator>();
            h->missile_prefab = missile;
            // The handle points at the transform but follows the lifetime of the object that owns
            // it.
            h->missile_root = engine::Weak<engine::Transform>(&root->transform(), root->lifetime());
        });
        return h;
    }

    Missile* AddMissile(const Vec3& at) {
        GameObject* o = world.Instantiate("Missile", at);
        return o->GetComponent<Missile>();
    }

    // Steps until the wave flag flips to `active`, for at most `limit` seconds;
    // returns how long it took.
    float UntilWave(Helico* h, bool active, float limit) {
        // Time advances in whole steps, so callers allow two steps of error. A flag already in the
        // wanted state gives 0, and one that never flips gives about `limit`, which the callers'
        // comparisons then reject.
        float t = 0.0f;
        while (h->is_active != active && t < limit) {
            Frames(1);
            t += kDt;
        }
        return t;
    }

    // Missiles that have left: made at the aim, they fly once let go.
    size_t Launched() const {
        size_t n = 0;
        for (const auto& m : markers) {
            // A marker that was destroyed and one still held at the aim both count as zero.
            n += m && m->activeSelf() ? 1 : 0;
        }
        return n;
    }

    std::vector<double> shots; // when each missile was made, at the gunner's aim
    // Weak, because a missile cancelled during its aim is destroyed while the list still refers to
    // it.
    std::vector<engine::Weak<GameObject>> markers;
    int called_in = 0;
};

TEST_F(HelicoTest, PausesBetweenWavesShrinkByTheLevelsStepDownToFiveSeconds) {
    struct Case {
        float interval, dec;
        std::vector<float> pauses;
    };
    // From 30 with a step of 10 the pauses run 30, 20, 10, and then 0 is raised to 5. From 3 the
    // next would be -7, which also becomes 5. A step of 0 leaves the pause unchanged.
    const Case cases[] = {
        {30.0f, 10.0f, {30.0f, 20.0f, 10.0f, 5.0f, 5.0f}},
        {30.0f, 0.0f, {30.0f, 30.0f}},
        {3.0f, 10.0f, {3.0f, 5.0f, 5.0f}}, // the first value is used as it is, once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        level.helicopter_wave_interval = c.interval;
        level.helicopter_wave_interval_dec = c.dec;
        Rebuild();
        Helico* h = AddHelico();
        Frames(1);
        for (float pause : c.pauses) {
            EXPECT_NEAR(UntilWave(h, true, 40.0f), pause, 2 * kDt);
            // The wave itself keeps its 10 s length while the pauses shrink.
            EXPECT_NEAR(UntilWave(h, false, 20.0f), 10.0f, 2 * kDt);
        }
    }
}

TEST_F(HelicoTest, AWaveAimsAfterEachFullShotIntervalAndEachMissileLeavesHalfASecondLater) {
    level.helicopter_wave_interval = 1.0f;
    Build();
    Helico* h = AddHelico();
    Frames(1);
    UntilWave(h, true, 5.0f);
    const double start = world.time().time();
    while (shots.empty()) {
        Frames(1);
    }
    EXPECT_EQ(Launched(), 0u); // held through the aim
    // The extra step absorbs rounding of the half-second hold to whole frames.
    Seconds(0.5f + kDt);
    EXPECT_EQ(Launched(), 1u);
    UntilWave(h, false, 20.0f);
    // The second aim comes at 8 s, so its missile has left well before the wave ends; the added
    // second would expose a stray late shot.
    Seconds(1.0f);
    ASSERT_EQ(shots.size(), 2u) << "a 10 s wave with 4 s shots aims at 4 s and 8 s only";
    EXPECT_NEAR(shots[0] - start, 4.0, 2 * kDt);
    EXPECT_NEAR(shots[1] - start, 8.0, 2 * kDt);
    EXPECT_EQ(Launched(), 2u);
    EXPECT_EQ(h->helico_guy->TriggerCount("Shoot"), 2);
}

TEST_F(HelicoTest, ALevelThatIntroducesItGivesItsFirstShotMoreTimeToReadThanTheRest) {
    level.helicopter_hint = "steer off the mark";
    Build();
    Helico* h = AddHelico("Missile");
    Frames(1);
    struct Shot {
        float aim, extra;
    };
    // The order matters: one helicopter fires both shots, and the gentle values belong to its
    // first. Making a new helicopter per row would give the gentle shot again.
    for (const Shot shot : {Shot{Helico::kGentleLaunchDelay, Missile::kGentleExtraSpeed},
                            Shot{Helico::kLaunchDelay, Missile::kExtraSpeed}}) {
        SCOPED_TRACE(shot.aim);
        h->Shoot();
        Frames(1);
        ASSERT_EQ(Made("Missile").size(), 1u);
        GameObject* missile = Made("Missile").front();
        // With the frame above, this stops two steps short of the launch; the three steps after it
        // end one step past.
        Seconds(shot.aim - 3 * kDt);
        EXPECT_FALSE(missile->activeSelf()) << "still held at the gunner's aim";
        Seconds(3 * kDt);
        EXPECT_TRUE(missile->activeSelf());
        EXPECT_FLOAT_EQ(missile->GetComponent<Missile>()->extra_speed, shot.extra);
        // Removed so that the next round again finds exactly one missile.
        world.Destroy(missile);
        Frames(1);
    }
}

TEST_F(HelicoTest, AWaveThatStartsInJetModeEndsAtOnceYetStillShortensTheNextPause) {
    level.helicopter_wave_interval = 1.0f;
    level.helicopter_wave_interval_dec = 0.5f;
    level.helicopter_shoot_interval = 0.0f; // would fire on its very first frame
    Build();
    Helico* h = AddHelico();
    Frames(1);
    game->SetState(GameState::JetView);
    UntilWave(h, true, 5.0f);
    Frames(1);
    EXPECT_FALSE(h->is_active);
    // 1.0 less 0.5 is 0.5, raised to the floor of 5. Had the cancelled wave skipped the step, the
    // value would still be 1.
    EXPECT_FLOAT_EQ(h->wave_interval, 5.0f);
    Seconds(1.0f);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(h->helico_guy->TriggerCount("Shoot"), 0);
}

TEST_F(HelicoTest, NoMissileLeavesOnceTheJetTheWreckOrTheEndCameDuringTheAim) {
    struct Case {
        const char* what;
        // The lambdas in the table capture nothing, so they fit plain function pointers and
        // receive the game and helicopter built for their own row.
        void (*during_aim)(TheGame*, Helico*);
        size_t missiles;
    };
    const Case cases[] = {
        {"nothing changed", [](TheGame*, Helico*) {}, 1},
        {"jet mode began", [](TheGame* g, Helico*) { g->SetState(GameState::JetView); }, 0},
        {"shot down", [](TheGame*, Helico* h) { h->Kill(); }, 0},
        {"run ended", [](TheGame* g, Helico*) { g->EndGame(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        Helico* h = AddHelico();
        Frames(1);
        h->Shoot();
        // The change lands 0.2 s into a half-second hold, and the check comes 0.7 s after the
        // shot, past the moment of launch.
        Seconds(0.2f);
        c.during_aim(game, h);
        Seconds(0.5f);
        EXPECT_EQ(Launched(), c.missiles);
        Frames(1);
        // Launched() cannot tell a missile still held from one destroyed, so this counts the
        // handles that still point at something.
        EXPECT_EQ(std::count_if(markers.begin(), markers.end(), [](const auto& m) { return !!m; }),
                  static_cast<std::ptrdiff_t>(c.missiles))
            << "a missile that never left is gone, and its mark with it";
    }
}

TEST_F(HelicoTest, AMissileIsAimedAcrossTheRoadAtTheHeroKeptOffTheEdgesAndFliesAtHisDepth) {
    Build();
    hero->move_speed = 4.0f;
    struct Case {
        float hero_x, lane;
    };
    // The aim follows the hero's x but stops at 2.5 on either side: 3.0 becomes 2.5, and -4.0
    // becomes -2.5. Values near the middle pass unchanged, so there is no snapping to lanes.
    for (const Case c :
         {Case{-0.1f, -0.1f}, Case{0.0f, 0.0f}, Case{3.0f, 2.5f}, Case{-4.0f, -2.5f}}) {
        SCOPED_TRACE(c.hero_x);
        hero->transform().SetPosition({c.hero_x, 0.0f, 0.0f});
        Missile* m = AddMissile({1.0f, 6.0f, 10.0f});
        Frames(1);
        EXPECT_FLOAT_EQ(m->target_pos.x, c.lane);
        EXPECT_FLOAT_EQ(m->target_pos.y, 1.0f);
        // The hero's speed of 4 plus 3 more, so the missile's pace depends on his.
        EXPECT_FLOAT_EQ(m->move_speed, 7.0f);
        // Clears the missile for the next row. It is still about ten units from the hero, beyond
        // the blast's reach of three.
        m->Explode();
        Frames(1);
    }
}

TEST_F(HelicoTest, ABlastKillsTheHeroStrictlyWithinThreeAndOfficersWithinFive) {
    struct Case {
        float distance;
        bool hero_dies;
    };
    for (const Case c : {Case{2.9f, true}, Case{3.0f, false}}) {
        SCOPED_TRACE(c.distance);
        Rebuild();
        // Officers at 4.9 and 5.0 sit on both sides of the limit, which is strict like the hero's:
        // at exactly 5 an officer survives.
        Police* near = AddOfficer({-4.9f, 0.0f, 0.0f});
        Police* far = AddOfficer({-5.0f, 0.0f, 0.0f});
        // Thirty units off and still expected to break, so the officers' limit does not apply to
        // boxes.
        LootBox* box = AddBox({0.0f, 0.0f, -30.0f});
        PoliceCar* car = AddCar({0.0f, 0.0f, 3.0f});
        for (Police* p : {near, far}) {
            p->SetEnabled(false); // they stand where they are put
        }
        Frames(1);
        Missile* m = AddMissile({0.0f, 0.0f, 0.0f});
        // Placed after the frame and directly before the blast, so that his own running cannot
        // shift a distance tested to a tenth of a unit.
        hero->transform().SetPosition({c.distance, 0.0f, 0.0f});
        m->Explode();
        EXPECT_EQ(hero->death, c.hero_dies);
        EXPECT_EQ(hero->death_cause, c.hero_dies ? "missile" : "");
        EXPECT_TRUE(near->IsDead());
        EXPECT_FALSE(far->IsDead());
        EXPECT_TRUE(box->IsDead());
        EXPECT_FALSE(car->IsExploded()) << "cars shrug missiles off";
    }
}

TEST_F(HelicoTest, AMissileTouchingTwoThingsInOneStepBurstsOnce) {
    Build();
    // Two cars side by side: its blast leaves cars standing, so both still
    // count as struck when the second touch is told.
    AddCar({-0.9f, 0.0f, -40.0f});
    AddCar({1.3f, 0.0f, -40.0f});
    Frames(1);
    // At x 0.2 the missile is midway between the cars at -0.9 and 1.3, 1.1 from both, so it meets
    // them in the same step.
    world.Build([&] { AddMissile({0.2f, 1.0f, -40.0f}); });
    Frames(2);
    EXPECT_EQ(Spawned("Explosion"), 1);
    EXPECT_TRUE(Made("Missile").empty());
}

TEST_F(HelicoTest, AMissileOnTheHeroBurstsAndKillsButLeavesAFlyingJetsPilotAlone) {
    for (bool jet : {false, true}) {
        SCOPED_TRACE(jet);
        Rebuild();
        Frames(1);
        game->SetState(jet ? GameState::JetView : GameState::Normal);
        AddMissile({0.0f, 1.0f, 0.5f});
        Frames(2);
        // The missile bursts in both states; what jet mode changes is whether the hero dies of it.
        EXPECT_EQ(Spawned("Explosion"), 1);
        EXPECT_EQ(hero->death, !jet);
    }
}

TEST_F(HelicoTest, ACarFlungIntoItOrAWonRunBringsItDownOnceInFourBlasts) {
    Build();
    Helico* h = AddHelico();
    Frames(1);
    const Vec3 at = h->transform().position();
    world.Build([&] {
        GameObject* car = world.CreateObject("FlyingCar");
        // The object carries a tag and a trigger but no car component, so the tag is enough for
        // the helicopter to react.
        car->SetTag("Car");
        car->transform().SetPosition(at);
        car->AddComponent<engine::BoxCollider>(Vec3(1.0f))->SetTrigger(true);
    });
    Frames(1);
    ASSERT_TRUE(h->is_dead);
    // A second kill must change nothing: the death trigger stays at one and no further blast is
    // added.
    h->Kill();
    EXPECT_EQ(h->helico->TriggerCount("Death"), 1);
    EXPECT_EQ(Spawned("Explosion"), 1);
    Seconds(1.0f);
    // One blast comes at once, two more within the first second and the last within the next.
    EXPECT_EQ(Spawned("Explosion"), 3);
    Seconds(1.0f);
    EXPECT_EQ(Spawned("Explosion"), 4);
    // The wreck settles to its start height at 3 units a second.
    const float y = h->transform().position().y;
    Seconds(1.0f);
    // The expected height covers both cases: from 9 the wreck would reach 6, while from 7 it would
    // stop at 5.
    EXPECT_NEAR(h->transform().position().y, std::max(5.0f, y - 3.0f), 0.1f);

    // And the victory brings down whatever flies.
    level.win_distance = 1.0f;
    Rebuild();
    Helico* again = AddHelico();
    // At 4 units a second the one-unit goal is passed after about a quarter of a second, so the
    // run has ended by the first check with the helicopter still up.
    hero->move_speed = 4.0f;
    Seconds(1.0f);
    ASSERT_TRUE(game->ended);
    EXPECT_FALSE(again->is_dead);
    Seconds(9.0f); // step 30 of the slowed victory
    EXPECT_TRUE(again->is_dead);
}

TEST_F(HelicoTest, AHelicopterBubbleCallsOneInOnlyWhenNoneIsFlying) {
    world.RegisterTemplate("CalledIn", [this](engine::World& w) {
        ++called_in;
        return w.CreateObject("CalledIn");
    });
    Build();
    auto pop = [&] {
        world.Build([&] {
            auto* b = world.CreateObject("Bubble")->AddComponent<AbilityBubble>();
            b->effect = BubbleEffect::Helico;
            b->ability_prefab = "CalledIn";
            b->PopBubble();
        });
    };
    pop();
    EXPECT_EQ(called_in, 1) << "none in the scene";
    Helico* h = AddHelico();
    Frames(1);
    pop();
    EXPECT_EQ(called_in, 1) << "one already flies";
    // No frame passes before the next pop, so the wreck's object is still in the scene; the bubble
    // has to go by its state, not its presence.
    h->Kill();
    pop();
    EXPECT_EQ(called_in, 2) << "a wreck does not count";
}

TEST_F(HelicoTest, TheSceneForgetsAHelicopterOrJetThatIsGone) {
    Build();
    Helico* h = AddHelico();
    Jet* jet = nullptr;
    world.Build([&] { jet = world.CreateObject("Jet")->AddComponent<Jet>(); });
    // Checked first, since the null results below would prove nothing if the two had never been
    // registered.
    ASSERT_EQ(Helico::Get(), h);
    ASSERT_EQ(Jet::Get(), jet);
    world.Destroy(&h->gameObject());
    world.Destroy(&jet->gameObject());
    Frames(1);
    EXPECT_EQ(Helico::Get(), nullptr);
    EXPECT_EQ(Jet::Get(), nullptr);
}

} // namespace
} // namespace game::testing
