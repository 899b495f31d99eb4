#include "game/opponents/Police.h"

#include "game/opponents/OpponentScene.h"

#include <cmath>

namespace game {
namespace {

using engine::Vec3;

class PoliceTest : public testing::OpponentScene {
protected:
    // Runs until the officer goes down or `limit` seconds pass; the time he fell.
    float TimeToFall(Police* p, float limit) {
        const double start = world.time().time();
        while (!p->death && world.time().time() - start < limit) {
            world.Step(kDt);
        }
        return static_cast<float>(world.time().time() - start);
    }
};

TEST_F(PoliceTest, ScheduleTacklesAfterTheTimeTheHerosAbilitiesSet) {
    struct Case {
        const char* what;
        std::vector<AbilityType> abilities;
        float expected; // (1 + 0.5) / rate
    };
    const Case cases[] = {
        {"no ability", {}, 13.64f},
        {"run fast", {AbilityType::RunFast}, 16.67f},
        {"scooter", {AbilityType::ScooterVehicle}, 16.67f},
        {"car beats run fast", {AbilityType::RunFast, AbilityType::CarVehicle}, 21.43f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->added_abilities = {c.abilities.begin(), c.abilities.end()};
        hero->tackle_count = 0;
        Police* p = AddOfficer({10.0f, 0.0f, 10.0f});
        EXPECT_NEAR(TimeToFall(p, 30.0f), c.expected, 2 * kDt);
        EXPECT_EQ(TriggerCount(AnimatorOf(p), "Tackle"), 1);
        EXPECT_EQ(hero->tackle_count, 0); // the tackle lands 0.4 s after the dive
        Seconds(0.45f);
        EXPECT_EQ(hero->tackle_count, 1);
        world.Destroy(&p->gameObject());
        Frames(1);
    }
}

TEST_F(PoliceTest, BatLivesAreSpentOncePerOfficerThenOfficersTackle) {
    hero->bat_lives = 2;
    // Staggered so each reaches the end of his schedule on his own.
    Police* first = AddOfficer({10.0f, 0.0f, 10.0f});
    first->distance_progress = 0.9f;
    Police* second = AddOfficer({-10.0f, 0.0f, 10.0f});
    second->distance_progress = 0.5f;
    Police* third = AddOfficer({10.0f, 0.0f, 12.0f});
    third->distance_progress = 0.0f;

    Seconds(1.0f); // first passes 1: the bat swings at him, not a tackle
    EXPECT_TRUE(first->bat);
    EXPECT_EQ(hero->bat_lives, 1);
    EXPECT_EQ(TriggerCount(AnimatorOf(first), "Tackle"), 0);
    Seconds(0.6f);
    EXPECT_TRUE(first->death); // the swing lands half a second later
    EXPECT_EQ(TriggerCount(AnimatorOf(first), "Death"), 1);

    Seconds(4.5f); // second passes 1
    EXPECT_TRUE(second->bat);
    EXPECT_EQ(hero->bat_lives, 0);
    EXPECT_EQ(hero->tackle_count, 0);

    Seconds(5.0f); // third finds no bat left and tackles
    EXPECT_FALSE(third->bat);
    EXPECT_EQ(TriggerCount(AnimatorOf(third), "Tackle"), 1);
    Seconds(0.5f);
    EXPECT_EQ(hero->tackle_count, 1);
}

TEST_F(PoliceTest, RiverOfficersStayOnTheirBankAndNeverHurt) {
    hero->move_speed = 4.0f;
    std::vector<Police*> officers = {
        AddOfficer({-10.0f, 0.0f, 10.0f}, true),
        AddOfficer({10.0f, 0.0f, 10.0f}, true),
        AddOfficer({-7.5f, 0.0f, 4.0f}, true),
    };
    AddLure({0.0f, 0.0f, 2.0f}); // pulls the third toward the river, which he may not enter
    // Fallen officers are removed once the hero is far off, so follow them
    // through weak references and keep what was last seen of each.
    std::vector<engine::Weak<Police>> live;
    for (Police* p : officers) {
        live.push_back(p->WeakAs(p));
    }
    std::vector<float> last_x(officers.size(), 0.0f);
    std::vector<bool> went_down(officers.size(), false);
    for (int i = 0; i < static_cast<int>(16.0f / kDt); ++i) {
        world.Step(kDt);
        for (size_t k = 0; k < live.size(); ++k) {
            Police* p = live[k].get();
            if (!p) {
                continue;
            }
            const float x = p->transform().position().x;
            ASSERT_FALSE(x > Police::kRiverLeft && x < Police::kRiverRight)
                << "officer " << k << " at x = " << x << " in frame " << i;
            last_x[k] = x;
            went_down[k] = went_down[k] || p->death;
        }
    }
    // Each has gone down on his bank, left or right as he came.
    EXPECT_FLOAT_EQ(last_x[0], Police::kRiverLeft);
    EXPECT_FLOAT_EQ(last_x[1], Police::kRiverRight);
    for (size_t k = 0; k < went_down.size(); ++k) {
        EXPECT_TRUE(went_down[k]) << "officer " << k;
    }
    Seconds(1.0f);
    EXPECT_EQ(hero->tackle_count, 0);
}

TEST_F(PoliceTest, ChasePointLiesBehindTheHeroEvenForAnOfficerAhead) {
    // Ahead of the hero (smaller z), trailing: he turns back to a point behind.
    // Chasing the point ahead of the hero would keep him ahead; he comes back
    // every frame instead, to a point level with the hero or behind him.
    Police* ahead = AddOfficer({3.0f, 0.0f, -20.0f});
    Police* behind = AddOfficer({-3.0f, 0.0f, 20.0f});
    float last_z = ahead->transform().position().z;
    for (int i = 0; i < static_cast<int>(4.0f / kDt); ++i) {
        world.Step(kDt);
        const float z = ahead->transform().position().z;
        ASSERT_GE(z, last_z - 1e-4f) << "frame " << i;
        last_z = z;
    }
    EXPECT_GT(last_z, -0.05f);
    EXPECT_GT(behind->transform().position().z, 9.0f);
    // While the schedule is at or below 0 both settle at follow_distance.
    for (Police* p : {ahead, behind}) {
        EXPECT_NEAR(glm::length(p->transform().position()), p->follow_distance, 0.2f);
        EXPECT_FLOAT_EQ(p->transform().position().y, 0.0f);
    }
}

TEST_F(PoliceTest, HeadsSwapAsHeClosesInAndGoesDown) {
    Police* shouting = AddOfficer({4.0f, 0.0f, 10.0f});
    Police* killed = AddOfficer({-4.0f, 0.0f, 10.0f});
    EXPECT_TRUE(shouting->head_neutral->activeSelf());
    EXPECT_FALSE(shouting->head_shout->activeSelf());
    EXPECT_FALSE(shouting->head_death->activeSelf());
    killed->Kill();
    EXPECT_FALSE(killed->head_neutral->activeSelf());
    EXPECT_TRUE(killed->head_death->activeSelf());
    Seconds(4.6f); // the schedule passes 0 after 4.55 s
    EXPECT_FALSE(shouting->head_neutral->activeSelf());
    EXPECT_TRUE(shouting->head_shout->activeSelf());

    // Without a neutral head no head is touched.
    Police* bare = AddOfficer({0.0f, 0.0f, 12.0f});
    bare->head_neutral = nullptr;
    bare->head_death->SetActive(false);
    bare->Kill();
    EXPECT_FALSE(bare->head_death->activeSelf());
}

TEST_F(PoliceTest, KillCriesOnceOnTheEnemyChannelAndAnEmptyListIsSilent) {
    Police* p = AddOfficer({4.0f, 0.0f, 10.0f});
    p->Kill();
    ASSERT_TRUE(audio->DoesChannelExist("enemy"));
    EXPECT_TRUE(audio->IsPlaying("enemy"));
    EXPECT_FLOAT_EQ(audio->GetChannel("enemy")->volume(), 0.5f);
    const engine::AudioClipRef first_clip = audio->GetChannel("enemy")->clip();
    p->Kill(); // already down: no second cry, no second fall
    p->KillTackle(true);
    EXPECT_EQ(audio->GetChannel("enemy")->clip(), first_clip);
    EXPECT_EQ(TriggerCount(AnimatorOf(p), "Death"), 1);
    EXPECT_EQ(TriggerCount(AnimatorOf(p), "Tackle"), 0);
    Seconds(0.5f);
    EXPECT_EQ(hero->tackle_count, 0);

    audio->StopSound("enemy");
    Police* mute = AddOfficer({-4.0f, 0.0f, 10.0f});
    mute->death_audio.clear();
    mute->Kill();
    EXPECT_TRUE(mute->death);
    EXPECT_FALSE(audio->IsPlaying("enemy"));
}

TEST_F(PoliceTest, DeathMakesHimSolidHeavyAndDustyOnTheFloor) {
    Police* p = AddOfficer({4.0f, 0.0f, 10.0f});
    p->transform().SetPosition({4.0f, 1.0f, 10.0f});
    p->KillTackle(false);
    EXPECT_FALSE(p->collide->isTrigger());
    EXPECT_FALSE(p->rigid->isKinematic());
    EXPECT_TRUE(p->rigid->useGravity());
    Seconds(0.5f);
    EXPECT_GE(dust_puffs, 1); // landing on the floor
    const int on_landing = dust_puffs;
    Seconds(0.6f);
    EXPECT_EQ(dust_puffs, on_landing + 1); // and the tackle's own puff after 1 s
}

TEST_F(PoliceTest, NearestSearchesAreStrictSkipTheDeadAndKeepTheFirstOnTies) {
    Police* a = AddOfficer({3.0f, 0.0f, 0.0f});
    Police* b = AddOfficer({-3.0f, 0.0f, 0.0f}); // as near as a
    Police* c = AddOfficer({0.0f, 0.0f, 2.0f});
    const Vec3 origin(0.0f);
    EXPECT_EQ(Police::GetNearest(origin, 999.0f), c);
    EXPECT_EQ(Police::GetNearest(origin, 2.0f), nullptr); // exactly at the range
    EXPECT_EQ(Police::GetNearest(origin, 2.001f), c);
    EXPECT_FALSE(Police::AnyWithin(origin, 2.0f));
    EXPECT_TRUE(Police::AnyWithin(origin, 2.001f));
    c->Kill();
    EXPECT_EQ(Police::GetNearest(origin, 999.0f), a);
    EXPECT_EQ(Police::GetNearest(origin, 3.0f), nullptr);
    EXPECT_FALSE(Police::AnyWithin(origin, 3.0f));
    EXPECT_TRUE(Police::AnyWithin(origin, 3.001f));

    // The visible band tests the officer's own x, not his offset from pos.
    EXPECT_EQ(Police::GetNearestVisible(Vec3(5.0f, 0.0f, 0.0f), 3.0f, 999.0f), nullptr);
    EXPECT_EQ(Police::GetNearestVisible(origin, 3.001f, 999.0f), a);
    Police* side = AddOfficer({5.0f, 0.0f, 0.5f});
    EXPECT_EQ(Police::GetNearestVisible(Vec3(5.0f, 0.0f, 0.0f), 4.0f, 999.0f), a);
    EXPECT_EQ(Police::GetNearest(Vec3(5.0f, 0.0f, 0.0f), 999.0f), side);
    EXPECT_EQ(Police::GetAll().size(), 4u);
    (void)b;
}

TEST_F(PoliceTest, ExplodeInRangeKillsAndThrowsOnlyThoseStrictlyInside) {
    Police* inside = AddOfficer({4.99f, 0.0f, 0.0f});
    Police* edge = AddOfficer({0.0f, 0.0f, 5.0f});
    Police* dead = AddOfficer({1.0f, 0.0f, 0.0f});
    dead->Kill();
    Police::ExplodeInRange(Vec3(0.0f), 5.0f);
    EXPECT_TRUE(inside->death);
    EXPECT_FALSE(edge->death);
    // Thrown up and forward along the run, k in [1, 2] plus the unit push away.
    const Vec3 v = inside->rigid->velocity();
    EXPECT_GE(v.y, 10.0f);
    EXPECT_LE(v.y, 20.0f);
    EXPECT_LE(v.z, -4.0f);
    EXPECT_GT(v.x, 0.9f);
    EXPECT_EQ(dead->rigid->velocity(), Vec3(0.0f)); // the dead are left alone
}

TEST_F(PoliceTest, ACarThrowsHimAlongTheRunAndThePushDecaysToZero) {
    hero->move_speed = 4.0f;
    Police* p = AddOfficer({4.0f, 0.0f, 10.0f});
    Frames(2);
    AddCar({4.0f, 0.0f, 14.0f});
    for (int i = 0; i < 120 && !p->death; ++i) {
        world.Step(kDt); // the car drives into him
    }
    ASSERT_TRUE(p->death);
    EXPECT_EQ(TriggerCount(AnimatorOf(p), "Death"), 1);
    const float z_hit = p->transform().position().z;
    const float full = std::sqrt(425.0f); // |(0, 5, -20)|
    EXPECT_NEAR(glm::length(p->push_velocity), full, 10.0f * kDt + 1e-3f);
    Seconds(1.0f);
    EXPECT_NEAR(glm::length(p->push_velocity), full - 10.0f, 10.0f * kDt + 1e-3f);
    EXPECT_LT(p->push_velocity.z, 0.0f); // it shrinks along its own direction
    Seconds(1.1f);
    EXPECT_EQ(p->push_velocity, Vec3(0.0f)); // gone at 10 units/s each second
    EXPECT_LT(p->transform().position().z, z_hit - 15.0f);

    // He lies where he came to rest until the hero is over 50 units away.
    Seconds(3.0f);
    auto weak = p->gameObject().weak();
    const float lying_z = p->transform().position().z;
    while (hero->transform().position().z > lying_z - 49.0f) {
        world.Step(kDt);
    }
    EXPECT_TRUE(weak);
    Seconds(1.0f);
    EXPECT_FALSE(weak);
}

TEST_F(PoliceTest, ALiveOfficerIsNeverRemovedForDistanceAndPauseFreezesHim) {
    Police* far = AddOfficer({0.0f, 0.0f, 200.0f});
    game->paused = true;
    Police* thrown = AddOfficer({0.0f, 0.0f, 300.0f});
    thrown->Kill();
    thrown->push_velocity = Vec3(0.0f, 0.0f, -10.0f);
    auto thrown_alive = thrown->gameObject().weak();
    Frames(10);
    EXPECT_FLOAT_EQ(far->transform().position().z, 200.0f); // frozen by the pause
    EXPECT_FLOAT_EQ(far->distance_progress, -0.5f);
    EXPECT_FALSE(thrown_alive); // the dead go even during a pause
    game->paused = false;
    Frames(10);
    EXPECT_LT(far->transform().position().z, 200.0f);
    game->ended = true;
    const Vec3 at = far->transform().position();
    Frames(10);
    EXPECT_EQ(far->transform().position(), at);
    EXPECT_EQ(Police::GetAll().size(), 1u);
}

TEST_F(PoliceTest, ADonutLuresHimAndHisDiveNeverHurtsTheHero) {
    Police* p = AddOfficer({3.0f, 0.0f, 8.0f});
    AddLure({3.0f, 0.0f, 3.0f});
    Seconds(2.0f);
    EXPECT_TRUE(p->death);
    EXPECT_EQ(TriggerCount(AnimatorOf(p), "Tackle"), 1);
    EXPECT_LT(engine::math::Distance(p->transform().position(), Vec3(3.0f, 0.0f, 3.0f)), 1.0f);
    Seconds(1.0f);
    EXPECT_EQ(hero->tackle_count, 0);

    // Lured when his schedule runs out: no bat is wasted on a man already down.
    hero->bat_lives = 1;
    Police* late = AddOfficer({-3.0f, 0.0f, 3.5f});
    late->distance_progress = 1.2f;
    AddLure({-3.0f, 0.0f, 3.0f});
    Frames(1);
    EXPECT_TRUE(late->death);
    EXPECT_FALSE(late->bat);
    EXPECT_EQ(hero->bat_lives, 1);
}

} // namespace
} // namespace game
