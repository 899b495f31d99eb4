/*
 * Runs thrown and placed abilities frame by frame in a test scene and checks what they do to
 * officers, cars and loot boxes. Objects enter play either through hero->DoAbility or by being
 * created directly, with their fields set before the first frame. The tests then let simulated
 * time pass and read the outcome from those fields, from Made, which stops listing an object once
 * it is gone, and from Spawned, which counts effects. Many positions sit just inside or just
 * outside a limit, so moving one can change which rule is tested. Behind the hero is +z and ahead
 * is -z.
 */
#include "tests/game/abilities/AbilityScene.h"

#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "game/abilities/Barrel.h"
#include "game/abilities/Donut.h"
#include "game/abilities/MissileBomb.h"
#include "game/abilities/TNT.h"

#include <cmath>

namespace game::testing {
namespace {

using engine::Vec3;

class ThrowablesTest : public AbilityScene {
protected:
    void SetUp() override {
        AbilityScene::SetUp();
        Build();
        Frames(1);
    }

    // A raw pointer would dangle once the box bursts. The weak reference turns false instead, so a
    // test can still ask about the box afterwards.
    static engine::Weak<LootBox> Held(LootBox* box) { return box->WeakAs(box); }

    // A stick as the thrower leaves it: placed, aimed, not yet started.
    TNT* Throw(const Vec3& at, const Vec3& dir, bool auto_aim) {
        GameObject* o = world.Instantiate("Tnt", at);
        TNT* stick = o->GetComponent<TNT>();
        // These fields have to be set before the next frame, because the stick turns them into its
        // velocity when it starts. Callers run at least one frame before they read velocity.
        stick->throw_dir = dir;
        stick->auto_aim = auto_aim;
        return stick;
    }
};

TEST_F(ThrowablesTest, AutoAimShortensTheThrowByTheNearestOfficersDistance) {
    struct Case {
        float officer_distance; // behind the stick; 0 for none
        float speed;            // |velocity| at the throw; 5 is the full throw
    };
    // The full speed of 5 is divided by 1 at 15 units, by 1.5 at 12 and by 2 at 9, so the divisor
    // grows by a half for every 3 units the officer is closer. With no officer the throw stays
    // full.
    const Case cases[] = {{9.0f, 2.5f}, {12.0f, 5.0f / 1.5f}, {15.0f, 5.0f}, {0.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.officer_distance);
        Police* officer =
            c.officer_distance > 0.0f ? AddOfficer(Vec3(0.0f, 1.5f, c.officer_distance)) : nullptr;
        TNT* stick = Throw(Vec3(0.0f, 1.5f, 0.0f), Vec3(0.0f, 0.5f, 1.0f), true);
        Frames(1);
        EXPECT_NEAR(glm::length(stick->velocity), c.speed, 0.05f);
        // The direction stays the thrower's: backward and up, never turned.
        EXPECT_NEAR(stick->velocity.x, 0.0f, 1e-6f);
        EXPECT_NEAR(stick->velocity.y / stick->velocity.z, 0.5f, 0.02f);
        EXPECT_GT(stick->transform().position().z, 0.0f) << "it flies behind the hero";
        // Stick and officer both go before the next case, or a leftover officer could be the
        // nearest one there. The frame at the end of the loop lets the removal take effect.
        world.Destroy(&stick->gameObject());
        if (officer) {
            world.Destroy(&officer->gameObject());
        }
        Frames(1);
    }
}

TEST_F(ThrowablesTest, HandThrowIgnoresOfficersAndADirectionlessStickDropsStraightDown) {
    AddOfficer(Vec3(0.0f, 1.5f, 5.0f));
    // The direction is 2 long, yet the expected speed is still 5: only where it points matters.
    // The officer 5 units off would shorten an auto-aimed throw.
    TNT* aimed = Throw(Vec3(0.0f, 1.5f, 0.0f), Vec3(0.0f, 0.0f, -2.0f), false);
    // A zero direction cannot be normalised without producing NaN, which would fail the position
    // checks below. Auto-aim is on here to show that it adds no sideways motion either.
    TNT* dropped = Throw(Vec3(2.0f, 1.5f, 0.0f), Vec3(0.0f), true);
    Frames(1);
    EXPECT_NEAR(glm::length(aimed->velocity), 5.0f, 0.05f);
    Frames(10);
    EXPECT_FLOAT_EQ(dropped->transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(dropped->transform().position().z, 0.0f);
    EXPECT_LT(dropped->transform().position().y, 1.5f);
}

TEST_F(ThrowablesTest, ATntBlastReachesOfficersCarsAndBoxesEachByItsOwnMeasure) {
    game->paused = true; // officers hold still; the stick flies regardless
    // The blast is centred at z = 10, so this officer is 4.9 away, just inside the reach of 5.
    Police* near_officer = AddOfficer(Vec3(0.0f, 0.0f, 14.9f));
    Police* edge_officer = AddOfficer(Vec3(5.0f, 0.0f, 10.0f));
    PoliceCar* car = AddCar(Vec3(-6.9f, 0.0f, 10.0f));
    // This car is 7.1 from the blast, just past the 7 that applies to cars.
    PoliceCar* far_car = AddCar(Vec3(0.0f, 0.0f, 17.1f));
    // A burst box is gone by the end of its frame, so the boxes are held weakly.
    const auto ahead = Held(AddBox(Vec3(3.0f, 0.0f, -40.0f)));
    // Directly behind the blast, one unit is taken off the distance: 16.5 - 10 = 6.5 counts as
    // 5.5, still more than 5, so the box survives. The box ahead is 50 units away along the run
    // but only 3 to the side, so it bursts.
    const auto behind = Held(AddBox(Vec3(0.0f, 0.0f, 16.5f)));
    // Dropped from just above the ground, the stick goes off in its first frame.
    Throw(Vec3(0.0f, 0.001f, 10.0f), Vec3(0.0f), false);
    Frames(2);
    EXPECT_EQ(Spawned("Explosion"), 1);
    EXPECT_TRUE(near_officer->IsDead());
    EXPECT_FALSE(edge_officer->IsDead()) << "5.0 away is not within 5";
    EXPECT_TRUE(car->IsExploded()) << "cars get two more: 6.9 is within 7";
    EXPECT_FALSE(far_car->IsExploded());
    EXPECT_FALSE(ahead) << "ahead of the blast only the lateral offset counts";
    EXPECT_TRUE(behind) << "6.5 behind counts as 5.5";
    EXPECT_TRUE(Made("Tnt").empty());
}

TEST_F(ThrowablesTest, TheBigBombIgnoresContactsInItsFirstHalfSecond) {
    // The two times lie on either side of the half second: a touch at 0.4 s must do nothing, one
    // at 0.6 s must set the bomb off.
    for (float touch_at : {0.4f, 0.6f}) {
        SCOPED_TRACE(touch_at);
        // The count carries over from the first pass to the second, so the checks compare against
        // its value at the start of the pass.
        const int before = Spawned("Explosion");
        hero->DoAbility(AbilityType::Bomb, Vec3(0.0f, 0.5f, 1.0f), true);
        GameObject* bomb = Made("Bomb").back();
        GameObject* runner = world.CreateObject("Runner");
        runner->SetTag("Enemy");
        // The runner waits away from the bomb until it is moved onto it, so the moment of contact
        // is set by the test and not by the bomb's flight.
        runner->transform().SetPosition(Vec3(0.0f, 0.0f, 10.0f));
        runner->AddComponent<engine::SphereCollider>(0.5f)->SetTrigger(true);
        Seconds(touch_at);
        runner->transform().SetPosition(bomb->transform().position());
        Frames(2);
        EXPECT_EQ(Spawned("Explosion") - before, touch_at < 0.5f ? 0 : 1);
        // For the late touch this wait proves the opposite point: a bomb that has already gone off
        // does not go off again when its fuse would have run out.
        Seconds(3.0f); // the fuse ends the early one, once
        EXPECT_EQ(Spawned("Explosion") - before, 1);
        world.Destroy(runner);
        Frames(1);
    }
}

TEST_F(ThrowablesTest, ALyingDonutLuresUntilTheHeroLeavesItBehind) {
    hero->DoAbility(AbilityType::Donut, Vec3(0.0f, 0.5f, 1.0f), true);
    Seconds(3.0f);
    ASSERT_EQ(Made("Donut").size(), 1u);
    Donut* donut = Made("Donut")[0]->GetComponent<Donut>();
    ASSERT_TRUE(donut->hit_ground);
    const Vec3 at = donut->transform().position();
    EXPECT_LE(at.y, 0.2f);

    // The lure reaches less than 8 units: 7.9 finds the donut, and exactly 8.0 finds nothing.
    EXPECT_EQ(Donut::GetNearestActive(at + Vec3(7.9f, 0.0f, 0.0f)), donut);
    EXPECT_EQ(Donut::GetNearestActive(at + Vec3(8.0f, 0.0f, 0.0f)), nullptr);
    // The same donut is also reachable through LureQuery, which hands out its transform and not
    // the Donut itself.
    EXPECT_EQ(LureQuery::GetNearestActive(at + Vec3(0.0f, 0.0f, 3.0f)), &donut->transform());

    // Two officers six units off both dive onto it and go down, harmlessly.
    Police* a = AddOfficer(at + Vec3(6.0f, 0.0f, 0.0f));
    Police* b = AddOfficer(at + Vec3(-6.0f, 0.0f, 0.0f));
    const int32_t life = hero->life;
    Seconds(2.0f);
    EXPECT_TRUE(a->IsDead());
    EXPECT_TRUE(b->IsDead());
    EXPECT_EQ(hero->tackle_count, 0);
    EXPECT_EQ(hero->life, life);

    // The hero runs on: past 25 units it stops luring, for good.
    hero->transform().SetPosition(at + Vec3(0.0f, 0.0f, -25.5f));
    Frames(1);
    EXPECT_FALSE(donut->active);
    // Coming back to the very spot does not revive the lure, so going inactive is a one-way step.
    // The object itself still exists at this point.
    hero->transform().SetPosition(at);
    Frames(1);
    EXPECT_EQ(Donut::GetNearestActive(at), nullptr);
    hero->transform().SetPosition(at + Vec3(0.0f, 0.0f, -50.5f));
    // With the hero 50.5 units away the donut is removed, so the donut pointer must not be used
    // after this.
    Frames(2);
    EXPECT_TRUE(Made("Donut").empty());
    // The list is static and outlives the scene, so an entry left behind would carry over into
    // later tests.
    EXPECT_TRUE(Donut::donut_list.empty());
}

TEST_F(ThrowablesTest, ADonutThrownNearAnOfficerFliesHalfAsFar) {
    AddOfficer(Vec3(0.0f, 0.0f, 15.0f));
    GameObject* short_throw = world.Instantiate("Donut", Vec3(0.0f, 1.5f, 0.0f));
    Frames(1);
    // No direction is set on this donut, so the result rests on its own defaults. The exact
    // comparison works because 1.5 has an exact binary form.
    EXPECT_EQ(short_throw->GetComponent<Donut>()->velocity.z, 1.5f);
}

TEST_F(ThrowablesTest, ABarrelRollsOnTheGroundAndACarFlingsItAlongTheRun) {
    hero->DoAbility(AbilityType::Barrel, Vec3(0.0f, 0.5f, 1.0f), true);
    Barrel* barrel = Made("Barrel")[0]->GetComponent<Barrel>();
    Frames(1);
    // The upward half of the throw direction is dropped and the rest has length 1, which keeps the
    // barrel on the ground.
    EXPECT_EQ(barrel->dir, Vec3(0.0f, 0.0f, 1.0f));
    Seconds(1.0f);
    EXPECT_NEAR(barrel->transform().position().z, 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(barrel->transform().position().y, 0.0f);

    // Officers in its way go down and it rolls on.
    Police* first = AddOfficer(barrel->transform().position() + Vec3(0.0f, 0.0f, 0.5f));
    Frames(3);
    EXPECT_TRUE(first->IsDead());
    EXPECT_FALSE(barrel->bounce);

    AddCar(barrel->transform().position() + Vec3(0.0f, 0.0f, 1.0f));
    Frames(3);
    ASSERT_TRUE(barrel->bounce);
    EXPECT_FALSE(barrel->gameObject().GetComponent<engine::Animator>()->enabled());
    const Vec3 before = barrel->transform().position();
    Frames(1);
    // Dividing one frame's movement by the frame time gives the velocity: the car sends the barrel
    // forward along -z at 90 units a second while it rises at 10.
    const Vec3 step = (barrel->transform().position() - before) / kDt;
    EXPECT_NEAR(step.z, -90.0f, 1e-2f);
    EXPECT_NEAR(step.y, 10.0f, 1e-2f);

    // Flung, it still takes down an officer it passes (held still by a pause,
    // which the barrel does not heed).
    game->paused = true;
    Police* second = AddOfficer(barrel->transform().position() + Vec3(0.0f, -0.5f, -2.0f));
    Frames(2);
    EXPECT_TRUE(second->IsDead());

    Seconds(12.0f);
    EXPECT_TRUE(Made("Barrel").empty());
}

TEST_F(ThrowablesTest, TheSplashTakesOfficersCarsOnTheirOwnVolumeAndBoxes) {
    hero->DoAbility(AbilityType::SanitizerSplash, Vec3(0.0f), true);
    Frames(1);
    Police* officer = AddOfficer(Vec3(0.5f, 0.0f, 0.0f));
    PoliceCar* car = AddCar(Vec3(-0.5f, 0.0f, 1.0f));
    const auto box = Held(AddBox(Vec3(0.0f, 0.0f, -1.0f)));
    // A car-tagged part without a car of its own does not count.
    GameObject* part = world.CreateObject("Bumper");
    // The tag alone makes this look like a car, and it is left at its default position among the
    // real targets. It shows that the splash looks for an actual PoliceCar behind the tag.
    part->SetTag("Car");
    part->AddComponent<engine::SphereCollider>(0.3f)->SetTrigger(true);
    Frames(2);
    EXPECT_TRUE(officer->IsDead());
    EXPECT_TRUE(car->IsExploded());
    EXPECT_FALSE(box) << "burst and gone";
    // Three things were hit and three effects appeared, so the bumper added none.
    EXPECT_EQ(Spawned("Drops"), 3);
    Seconds(12.0f);
    EXPECT_TRUE(Made("Splash").empty());
}

TEST_F(ThrowablesTest, AJetBombFliesStraightBurstsNearTheGroundAndHangsWhilePaused) {
    GameObject* o = world.CreateObject("Missile");
    o->transform().SetPosition(Vec3(0.0f, 8.0f, 0.0f));
    auto* missile = o->AddComponent<MissileBomb>();
    missile->explode_fx = "Explosion";
    missile->throw_dir = Vec3(0.0f, -8.0f, -6.0f); // length 10: 10 units/s is 1 per 0.1 s
    // The box is far ahead of the impact near z = -6, so only its sideways offset of 4.5 counts,
    // which is within 5. The car is 5.5 to the side and is reached only thanks to its extra unit.
    const auto box = Held(AddBox(Vec3(4.5f, 0.0f, -20.0f)));
    PoliceCar* car = AddCar(Vec3(5.5f, 0.0f, -6.0f));

    game->paused = true;
    Frames(10);
    EXPECT_EQ(o->transform().position(), Vec3(0.0f, 8.0f, 0.0f));
    game->paused = false;
    Seconds(0.5f);
    // Half a second covers 5 units along the direction: 8 - 4 = 4 in height and -3 along z. The
    // ten paused frames added nothing.
    EXPECT_NEAR(o->transform().position().y, 4.0f, 0.01f);
    EXPECT_NEAR(o->transform().position().z, -3.0f, 0.01f);
    Seconds(0.6f);
    EXPECT_EQ(Spawned("Explosion"), 1);
    EXPECT_FALSE(box) << "burst and gone";
    EXPECT_TRUE(car->IsExploded()) << "cars get one more unit";
}

} // namespace
} // namespace game::testing
