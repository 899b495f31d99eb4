/*
 * Steps a real world frame by frame and checks what its particle emitters produce: how many
 * particles live, where they are, how they move and how they look. Each test fills in an Emitter,
 * has the fixture put it on a fresh object, and steps the world at least once before reading the
 * pool. The time that passes is a count of fixed frames, so expected ages and counts can be worked
 * out by hand.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleSystem;
using engine::Vec3;
using engine::Vec4;
using Emitter = ParticleSystem::Emitter;

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
protected:
    engine::World world;

    ParticleSystem* Make(const Emitter& e, const Vec3& at = Vec3(0.0f)) {
        auto* o = world.CreateObject("Effect");
        o->transform().SetPosition(at);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->AddEmitter(e);
        return ps;
    }
    // Rounds to the nearest whole frame: 0.4 s is 24 steps. Without the added half, a quotient a
    // hair under 24 would be cut to 23.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5f); i < n; ++i) {
            world.Step(kFrame);
        }
    }
};

Emitter Still() {
    Emitter e;
    e.speed_min = e.speed_max = 0.0f;
    return e;
}

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeAndAOneShotRemovesItself) {
    Emitter e = Still();
    e.burst = 6;
    e.capacity = 8;
    e.lifetime_min = 0.5f;
    e.lifetime_max = 1.0f;
    ParticleSystem* ps = Make(e);
    ps->destroy_when_done = true;
    // The component goes away with its object, so the end of the test asks this handle and no
    // longer touches `ps`.
    auto weak = ps->gameObject().weak();
    world.Step(kFrame);
    EXPECT_EQ(ps->liveCount(), 6u);
    Seconds(0.4f);
    EXPECT_EQ(ps->liveCount(), 6u); // none is younger than its shortest lifetime
    // 1 + 24 + 42 frames make about 1.12 s, past the longest lifetime of 1 s.
    Seconds(0.7f);
    EXPECT_FALSE(weak); // every particle dead, nothing left to emit
}

TEST_F(ParticleSystemTest, ARateBringsThatManyASecondAndAFullPoolDropsBirthsWithoutGrowing) {
    Emitter e = Still();
    e.rate = 30.0f;
    e.capacity = 100;
    // Outlives the counting below, so no death lowers the number: 60 frames at 30 a second give
    // 30, give or take one.
    e.lifetime_min = e.lifetime_max = 10.0f;
    ParticleSystem* ps = Make(e);
    world.Step(kFrame); // starts
    Seconds(1.0f);
    EXPECT_NEAR(static_cast<float>(ps->liveCount()), 30.0f, 1.0f);

    Emitter capped = e;
    capped.capacity = 4;
    capped.burst = 10;
    ParticleSystem* small = Make(capped);
    world.Step(kFrame);
    // Taken once the burst of 10 has met the capacity of 4, then compared after a second of
    // further births.
    const ParticleSystem::Particle* pool = small->particles(0);
    Seconds(1.0f);
    EXPECT_EQ(small->liveCount(), 4u);
    EXPECT_EQ(small->particles(0), pool) << "the pool was reallocated";

    small->SetEmitting(false);
    // Longer than the 10 s lifetime, so even the youngest particle is gone.
    Seconds(11.0f);
    EXPECT_EQ(small->liveCount(), 0u);
}

TEST_F(ParticleSystemTest, ColourAndSizeRunThroughTheirThreeKeys) {
    Emitter e = Still();
    e.burst = 1;
    e.lifetime_min = e.lifetime_max = 1.0f;
    e.colour_birth = Vec4(1.0f, 0.0f, 0.0f, 1.0f);
    e.colour_mid = Vec4(0.0f, 1.0f, 0.0f, 1.0f);
    e.colour_death = Vec4(0.0f, 0.0f, 1.0f, 0.0f);
    e.size_birth = 1.0f;
    e.size_mid = 3.0f;
    e.size_death = 0.0f;
    ParticleSystem* ps = Make(e);
    world.Step(kFrame);
    // A copy, so its age can be set at will. With a lifetime of 1 s, age is also the fraction
    // lived: at 0.25 the size is halfway from 1 to 3, at 0.75 halfway from 3 to 0.
    ParticleSystem::Particle p = ps->particles(0)[0];
    const struct {
        float age;
        Vec4 colour;
        float size;
    } cases[] = {
        {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f}, {0.25f, {0.5f, 0.5f, 0.0f, 1.0f}, 2.0f},
        {0.5f, {0.0f, 1.0f, 0.0f, 1.0f}, 3.0f}, {0.75f, {0.0f, 0.5f, 0.5f, 0.5f}, 1.5f},
        {1.0f, {0.0f, 0.0f, 1.0f, 0.0f}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        p.age = c.age;
        const Vec4 got = ps->ColourOf(0, p);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i], c.colour[i], 1e-5f);
        }
        EXPECT_NEAR(ps->SizeOf(0, p), c.size, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, ParticlesFallToTheFloorAndFreezeWhileTimeStands) {
    Emitter e;
    e.burst = 5;
    e.direction = Vec3(0.0f, 1.0f, 0.0f);
    e.spread = 0.0f;
    e.speed_min = e.speed_max = 4.0f;
    e.gravity = Vec3(0.0f, -20.0f, 0.0f);
    e.floor = 0.0f;
    e.lifetime_min = e.lifetime_max = 5.0f;
    ParticleSystem* ps = Make(e, {0.0f, 1.0f, 0.0f});
    world.Step(kFrame);
    Seconds(0.1f);
    const float rising = ps->particles(0)[0].position.y;
    EXPECT_GT(rising, 1.0f);

    world.time().SetTimeScale(0.0f);
    Seconds(0.5f);
    EXPECT_EQ(ps->particles(0)[0].position.y, rising);
    EXPECT_EQ(ps->particles(0)[0].age, ps->particles(0)[1].age);

    world.time().SetTimeScale(1.0f);
    // Launched at 4 from height 1, they peak near 1.4 and land about 0.6 s after birth. Two
    // seconds is well past that but short of the 5 s lifetime, so the loop still has particles to
    // check.
    Seconds(2.0f);
    for (size_t i = 0; i < ps->liveCount(0); ++i) {
        EXPECT_FLOAT_EQ(ps->particles(0)[i].position.y, 0.0f);
    }
}

TEST_F(ParticleSystemTest, BirthsScatterInTheJitterBoxAroundTheObjectAndInheritItsMotion) {
    Emitter e = Still();
    e.burst = 50;
    e.capacity = 50;
    e.offset = Vec3(0.0f, 2.0f, 0.0f);
    e.jitter = Vec3(0.5f, 0.0f, 0.5f);
    e.lifetime_min = e.lifetime_max = 1.0f;
    ParticleSystem* ps = Make(e, {10.0f, 0.0f, 0.0f});
    world.Step(kFrame);
    bool spread = false;
    for (size_t i = 0; i < ps->liveCount(0); ++i) {
        const Vec3 p = ps->particles(0)[i].position;
        EXPECT_LE(std::abs(p.x - 10.0f), 0.5f);
        EXPECT_FLOAT_EQ(p.y, 2.0f);
        EXPECT_LE(std::abs(p.z), 0.5f);
        // Particles all born at the exact centre would pass the bounds above; one must lie clearly
        // off it.
        spread = spread || std::abs(p.x - 10.0f) > 0.1f;
    }
    EXPECT_TRUE(spread);

    Emitter trail = Still();
    trail.rate = 60.0f;
    trail.inherit = 1.0f;
    trail.lifetime_min = trail.lifetime_max = 1.0f;
    ParticleSystem* moving = Make(trail);
    world.Step(kFrame);
    for (int i = 0; i < 10; ++i) {
        moving->transform().Translate({0.0f, 0.0f, 6.0f * kFrame}); // 6 units a second
        world.Step(kFrame);
    }
    ASSERT_GT(moving->liveCount(0), 0u);
    // Reads the last particle because the first ones may have been born before the object moved.
    // 0.1 units a frame over 1/60 s is the expected 6.
    EXPECT_NEAR(moving->particles(0)[moving->liveCount(0) - 1].velocity.z, 6.0f, 0.01f);
}

} // namespace
