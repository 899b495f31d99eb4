/*
 * Steps a simulated world frame by frame and checks how a police car drives, warns, sheds its
 * rider, explodes and is removed. The run goes toward smaller z, so a car "behind" the hero has a
 * larger z than he has. Cars are added by the base scene, moved by stepping time, and then judged
 * by position, flags, animator trigger counts and haptic counts. The fixture registers level data
 * whose explosion prefab name leads to a template that records each explosion it makes, so the
 * ramp test can count and locate them. Tests that wait for an event loop up to a time limit.
 */
#include "game/opponents/PoliceCar.h"

#include "game/core/TheCamera.h"
#include "game/data/GameData.h"
#include "game/fx/ThreatMark.h"
#include "game/opponents/OpponentScene.h"
#include "game/services/Vibration.h"

namespace game {
namespace {

using engine::HapticKind;
using engine::Vec3;

class PoliceCarTest : public testing::OpponentScene {
protected:
    void SetUp() override {
        OpponentScene::SetUp();
        data.explosion_prefab = "Boom";
        GameData::RegisterLevelContextData(&data);
        // The name has to match data.explosion_prefab, since that string is what links the level
        // data to this template. Each object made is also noted in booms, which holds plain
        // pointers and owns nothing.
        world.RegisterTemplate("Boom", [this](engine::World& w) {
            GameObject* o = w.CreateObject("Explosion");
            booms.push_back(o);
            return o;
        });
    }
    void TearDown() override {
        // The registered pointer is to a member of this fixture, so it is cleared before the
        // fixture goes; left in place it would dangle into the next test.
        GameData::RegisterLevelContextData(nullptr);
        OpponentScene::TearDown();
    }

    // The link outlasts the jump: tests still reach the rider through his car after he has left
    // it.
    static PoliceOnCar* RiderOf(PoliceCar* car) { return car->police.get(); }

    GameData data;
    std::vector<GameObject*> booms;
};

TEST_F(PoliceCarTest, ACarFromHundredBehindOvertakesARunningHeroAfterSixteenSeconds) {
    hero->move_speed = 4.0f;
    PoliceCar* car = AddCar({3.0f, 0.0f, 100.0f});
    // Stays at -1 if the car never gets past within 20 s, which then fails the comparison below
    // instead of passing by chance.
    float passed_at = -1.0f;
    for (int i = 0; i < static_cast<int>(20.0f / kDt); ++i) {
        world.Step(kDt);
        if (car->transform().position().z < hero->transform().position().z) {
            passed_at = static_cast<float>(world.time().time());
            break;
        }
    }
    // The car does 10 units/s and the hero 4 the same way, so the gap of 100 closes at 6 a second:
    // about 16.67 s, give or take two frames.
    EXPECT_NEAR(passed_at, 100.0f / 6.0f, 2 * kDt);
    EXPECT_FALSE(hero->IsDead()); // on his own lane he passes by
}

// The lane lights up in time to react and steer across, and goes once it passed.
TEST_F(PoliceCarTest, ACarsLaneIsMarkedFromKWarnSecondsBeforeItReachesTheHeroUntilItPasses) {
    world.RegisterTemplate(ThreatMark::kLaneTemplate, [](engine::World& w) {
        GameObject* o = w.CreateObject("Lane");
        o->AddComponent<ThreatMark>();
        return o;
    });
    hero->move_speed = 4.0f;
    PoliceCar* car = AddCar({2.0f, 0.0f, 40.0f}); // 4 long: its front is 38 behind
    // About 6.33 s. Measured from the car's front, because contact begins there and not at its
    // centre.
    const float contact = 38.0f / 6.0f;
    float marked_at = -1.0f;
    float contact_at = -1.0f;
    bool cleared = false;
    for (int i = 0; i < static_cast<int>(10.0f / kDt); ++i) {
        world.Step(kDt);
        const float t = static_cast<float>(world.time().time());
        const ThreatMark* mark = car->lane_mark.get();
        // Only the first marked frame counts, so marked_at is the moment the warning began.
        if (mark && marked_at < 0.0f) {
            marked_at = t;
            EXPECT_FLOAT_EQ(mark->transform().position().x, 2.0f);
        }
        if (contact_at < 0.0f &&
            car->transform().position().z - 2.0f <= hero->transform().position().z) {
            contact_at = t;
            EXPECT_NE(mark, nullptr) << "still marked while it comes alongside";
        }
        // The rear end, 2 behind the centre, must be more than 1 past the hero. The mark is read
        // in that first frame and the loop ends; if the car never gets so far, cleared stays
        // false.
        if (car->transform().position().z + 2.0f < hero->transform().position().z - 1.0f) {
            cleared = !mark;
            break;
        }
    }
    EXPECT_NEAR(contact_at, contact, 2 * kDt);
    EXPECT_NEAR(contact_at - marked_at, PoliceCar::kWarnSeconds, 2 * kDt);
    EXPECT_TRUE(cleared);
}

TEST_F(PoliceCarTest, TheRiderJumpsOnceAsTheCarComesUpThenFalls) {
    PoliceCar* car = AddCar({4.0f, 0.0f, 20.0f}); // on a lane beside the hero
    PoliceOnCar* rider = RiderOf(car);
    ASSERT_NE(rider, nullptr);
    int jumps_seen = 0;
    for (int i = 0; i < static_cast<int>(4.0f / kDt); ++i) {
        world.Step(kDt);
        // The animator keeps a running total, so the last value read covers the whole ride.
        jumps_seen = TriggerCount(rider->animator, "Jump");
        if (!rider->jumped) {
            // Riding: he faces the hero.
            const Vec3 to_hero =
                glm::normalize(hero->transform().position() - rider->transform().position());
            // A dot product above 0.999 allows him to be off by about 2.5 degrees. Once he has
            // jumped the check no longer applies.
            ASSERT_GT(glm::dot(rider->transform().forward(), to_hero), 0.999f);
        }
    }
    EXPECT_TRUE(rider->jumped);
    EXPECT_EQ(jumps_seen, 1); // once, though the car stays within 6 for many frames
    // Without a parent he is no longer carried along, which is why the car ends more than 10 units
    // ahead of him below.
    EXPECT_EQ(rider->transform().parent(), nullptr);
    EXPECT_FALSE(rider->rigid->isKinematic());
    EXPECT_TRUE(rider->rigid->useGravity());
    // Levelled: no pitch or roll left.
    EXPECT_NEAR(glm::dot(rider->transform().up(), engine::math::kUp), 1.0f, 1e-4f);
    EXPECT_GE(dust_puffs, 1); // he landed on the floor
    EXPECT_LT(car->transform().position().z, -10.0f);
    EXPECT_GT(rider->transform().position().z, car->transform().position().z + 10.0f);
}

TEST_F(PoliceCarTest, ARiderJumpsAtADonutAndOneWhoseCarIsWreckedStaysOn) {
    PoliceCar* lured = AddCar({6.0f, 0.0f, 40.0f});
    // The lure is 4 from the car while the hero is 40 away, so only the lure can have set off this
    // jump.
    AddLure({6.0f, 0.0f, 36.0f});
    Frames(1);
    EXPECT_TRUE(RiderOf(lured)->jumped);

    PoliceCar* wrecked = AddCar({-6.0f, 0.0f, 30.0f});
    Frames(1);
    wrecked->Explode();
    // About 3.2 from the hero, inside the distance of 6 at which a rider on a live car would jump.
    wrecked->transform().SetPosition({-3.0f, 0.0f, 1.0f}); // the wreck lies by the hero
    Frames(30);
    EXPECT_FALSE(RiderOf(wrecked)->jumped);
    EXPECT_FALSE(RiderOf(wrecked)->enabled());
}

TEST_F(PoliceCarTest, PausedRunStopsCarsBehindButNotCarsAhead) {
    PoliceCar* ahead = AddCar({3.0f, 0.0f, -5.0f});
    PoliceCar* behind = AddCar({-3.0f, 0.0f, 5.0f});
    game->paused = true;
    Seconds(1.0f);
    // Ten units in one second, from -5 to -15: a car ahead drives on through the pause. The one
    // behind must not move at all, hence the exact comparison. An ended run gives the same split.
    EXPECT_NEAR(ahead->transform().position().z, -15.0f, 0.01f);
    EXPECT_FLOAT_EQ(behind->transform().position().z, 5.0f);
    game->paused = false;
    game->ended = true;
    Seconds(1.0f);
    EXPECT_NEAR(ahead->transform().position().z, -25.0f, 0.01f);
    EXPECT_FLOAT_EQ(behind->transform().position().z, 5.0f);
}

TEST_F(PoliceCarTest, FarRemovalTakesCarsAheadAndWrecksButNeverALiveCarBehind) {
    game->paused = true; // nothing drives, only the removal rule acts
    PoliceCar* behind_far = AddCar({0.0f, 0.0f, 60.0f});
    PoliceCar* ahead_far = AddCar({0.0f, 0.0f, -51.0f});
    PoliceCar* wreck_far = AddCar({0.0f, 0.0f, 51.0f});
    wreck_far->Explode();
    PoliceCar* wreck_near = AddCar({0.0f, 0.0f, 49.0f});
    wreck_near->Explode();
    auto alive = [](PoliceCar* c) { return static_cast<bool>(c->gameObject().weak()); };
    // Weak references are taken before the frame that removes cars, because the plain pointers to
    // removed ones may not be used afterwards.
    auto w_behind = behind_far->gameObject().weak();
    auto w_ahead = ahead_far->gameObject().weak();
    auto w_wreck = wreck_far->gameObject().weak();
    auto w_near = wreck_near->gameObject().weak();
    Frames(1);
    EXPECT_TRUE(w_behind);
    EXPECT_FALSE(w_ahead);
    EXPECT_FALSE(w_wreck);
    EXPECT_TRUE(w_near);
    // The live car at 60 and the wreck at 49 remain. The limit is 50, and wrecks still count in
    // GetAll until they are removed.
    EXPECT_EQ(PoliceCar::GetAll().size(), 2u);
    (void)alive;
}

TEST_F(PoliceCarTest, ExplodeWrecksOnceShakesAndPulsesAndKillsNoMore) {
    PoliceCar* near = AddCar({6.99f, 0.0f, 0.0f});
    PoliceCar* edge = AddCar({0.0f, 0.0f, 7.0f});
    // The radius is strict: 6.99 is inside, exactly 7 is not.
    PoliceCar::ExplodeInRange(Vec3(0.0f), 7.0f);
    EXPECT_TRUE(near->IsExploded());
    EXPECT_FALSE(edge->IsExploded());
    EXPECT_EQ(TriggerCount(near->animator, "Explode"), 1);
    EXPECT_EQ(services.haptics.Count(HapticKind::HeavyImpact), 1u);
    near->Explode();
    PoliceCar::ExplodeInRange(Vec3(0.0f), 100.0f); // only the edge car is left to wreck
    EXPECT_EQ(TriggerCount(near->animator, "Explode"), 1);
    EXPECT_EQ(services.haptics.Count(HapticKind::HeavyImpact), 2u);

    // A wreck stays where it stopped and is harmless.
    const Vec3 at = near->transform().position();
    // Put right onto the hero, where a live car would kill him. After a second it must be in the
    // very same place.
    near->transform().SetPosition(Vec3(0.0f, 0.0f, 0.5f));
    Seconds(1.0f);
    EXPECT_EQ(near->transform().position(), Vec3(0.0f, 0.0f, 0.5f));
    EXPECT_FALSE(hero->IsDead());
    (void)at;

    // With vibration off the car is still wrecked, but the pulse count stays at 2. The flag is
    // static, so it is set back at the end or later tests would run without haptics.
    Vibration::active = false;
    PoliceCar* quiet = AddCar({0.0f, 0.0f, 30.0f});
    quiet->Explode();
    EXPECT_EQ(services.haptics.Count(HapticKind::HeavyImpact), 2u);
    Vibration::active = true;
}

TEST_F(PoliceCarTest, NearestCarIsStrictSkipsWrecksAndKeepsTheFirstOnTies) {
    PoliceCar* a = AddCar({5.0f, 0.0f, 0.0f});
    PoliceCar* b = AddCar({-5.0f, 0.0f, 0.0f});
    PoliceCar* c = AddCar({0.0f, 0.0f, 30.0f});
    EXPECT_EQ(PoliceCar::GetNearest(Vec3(0.0f), 999.0f), a);
    // Both cars are exactly 5 away, and a distance equal to the range does not count. With the
    // wide range above, the tie goes to a, which was added first.
    EXPECT_EQ(PoliceCar::GetNearest(Vec3(0.0f), 5.0f), nullptr);
    a->Explode();
    EXPECT_EQ(PoliceCar::GetNearest(Vec3(0.0f), 999.0f), b);
    b->Explode();
    EXPECT_EQ(PoliceCar::GetNearest(Vec3(0.0f), 30.0f), nullptr);
    EXPECT_EQ(PoliceCar::GetNearest(Vec3(0.0f), 30.01f), c);
}

TEST_F(PoliceCarTest, ARampSendsTheCarUpAndItBurstsThreeSecondsLater) {
    PoliceCar* car = AddCar({0.0f, 0.0f, 20.0f});
    GameObject* ramp = world.CreateObject("Ramp");
    ramp->SetTag("Ramp");
    ramp->transform().SetPosition({0.0f, 0.0f, 12.0f});
    ramp->AddComponent<engine::BoxCollider>(Vec3(3.0f, 0.5f, 2.0f))->SetTrigger(true);
    for (int i = 0; i < 120 && !car->IsExploded(); ++i) {
        world.Step(kDt);
    }
    // The fling marks the car as exploded at once; the object itself lives on until its
    // three-second timer ends.
    ASSERT_TRUE(car->IsExploded());
    EXPECT_EQ(TriggerCount(car->animator, "FlyUp"), 1);
    // The fling is felt once, however many frames the car spends on the ramp.
    Frames(3);
    EXPECT_EQ(services.haptics.Count(HapticKind::MediumImpact), 1u);
    EXPECT_FALSE(RiderOf(car)->enabled());
    const Vec3 stopped = car->transform().position();
    auto weak = car->gameObject().weak();
    // The body rises by its animation; where it is when the timer runs out is
    // where the explosion goes.
    GameObject* body = car->animator ? &car->animator->gameObject() : nullptr;
    ASSERT_NE(body, nullptr);
    // Together with the three frames above this stops just short of 3 s, so the car still exists
    // and nothing has burst. The 0.2 s further down carries it over the limit.
    Seconds(2.9f);
    EXPECT_TRUE(weak);
    EXPECT_EQ(car->transform().position(), stopped); // it does not drive
    EXPECT_TRUE(booms.empty());
    // Moves the body by hand as the animation would, while the car's root stays on the ground. The
    // explosion must then appear at the root's position plus this offset, not at the root.
    body->transform().SetLocalPosition({0.0f, 6.0f, -2.0f});
    Seconds(0.2f);
    EXPECT_FALSE(weak);
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_EQ(booms[0]->transform().position(), stopped + Vec3(0.0f, 6.0f, -2.0f));
    EXPECT_FALSE(hero->IsDead());

    // A wreck still flies when it meets a ramp.
    PoliceCar* wreck = AddCar({0.0f, 0.0f, 13.0f});
    wreck->Explode();
    Frames(3);
    EXPECT_EQ(TriggerCount(wreck->animator, "FlyUp"), 1);
    Seconds(3.1f);
    // One explosion from each fling. The plain Explode call on the wreck adds none, or there would
    // be three.
    EXPECT_EQ(booms.size(), 2u);
}

TEST_F(PoliceCarTest, ALiveCarKillsTheHeroOnContactAndAWreckDoesNot) {
    PoliceCar* wreck = AddCar({0.0f, 0.0f, 1.0f});
    wreck->Explode();
    Frames(5);
    EXPECT_FALSE(hero->IsDead());
    AddCar({0.0f, 0.0f, 10.0f});
    // From z = 10 at 10 units/s the car reaches a standing hero within a second, so 1.5 s leaves
    // some margin.
    Seconds(1.5f);
    EXPECT_TRUE(hero->IsDead());
}

} // namespace
} // namespace game
