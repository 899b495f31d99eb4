/*
 * Puts single rigidbodies into small scenes, pushes them, steps the world and compares velocity
 * and position with values worked out by hand. The cases cover how a push counts by mode and mass,
 * which flags let a body move, and that a kinematic body stores nothing for its release. The order
 * of calls around SetKinematic is part of what is tested.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/SphereCollider.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vec3;
using engine::test::TestScene;

TEST(Rigidbody, PushesCountByModeAndMass) {
    struct Case {
        ForceMode mode;
        float mass;
        Vec3 push;
        Vec3 velocity_now;        // straight after the call
        Vec3 velocity_after_step; // after one physics step without gravity
    };
    const Vec3 p(0.0f, 10.0f, -4.0f);
    const float dt = engine::Time::kFixedDeltaTime;
    // Impulse and VelocityChange act at once, so both velocity columns agree; with mass 4 the
    // impulse gives p / 4 = (0, 2.5, -1). Acceleration and Force show nothing until the step,
    // which multiplies by dt. Only Impulse and Force divide by the mass.
    const Case cases[] = {
        {ForceMode::VelocityChange, 1.0f, p, p, p},
        {ForceMode::VelocityChange, 5.0f, p, p, p},
        {ForceMode::Impulse, 1.0f, p, p, p},
        {ForceMode::Impulse, 4.0f, p, p / 4.0f, p / 4.0f},
        {ForceMode::Acceleration, 5.0f, p, Vec3(0.0f), p * dt},
        {ForceMode::Force, 2.0f, p, Vec3(0.0f), p / 2.0f * dt},
    };
    for (const Case& c : cases) {
        TestScene scene(false);
        scene.physics().SetGravity(Vec3(0.0f));
        auto* body = scene.Add("Body", Vec3(0.0f))->AddComponent<Rigidbody>();
        body->SetMass(c.mass);
        body->AddForce(c.push, c.mode);
        EXPECT_EQ(body->velocity(), c.velocity_now) << static_cast<int>(c.mode) << " " << c.mass;
        scene.world().Step(dt);
        EXPECT_NEAR(glm::length(body->velocity() - c.velocity_after_step), 0.0f, 1e-5f)
            << static_cast<int>(c.mode) << " " << c.mass;
        // Forces last one step only.
        scene.world().Step(dt);
        EXPECT_NEAR(glm::length(body->velocity() - c.velocity_after_step), 0.0f, 1e-5f);
    }
}

TEST(Rigidbody, FlagsDecideWhatMovesIt) {
    struct Case {
        bool gravity, kinematic;
        float height_after_one_second;
    };
    const Case cases[] = {
        {true, false, 10.0f - 0.5f * 9.81f}, // within the step's rounding
        {false, false, 10.0f + 2.0f},        // keeps its own upward velocity
        {true, true, 10.0f},
        {false, true, 10.0f},
    };
    for (const Case& c : cases) {
        TestScene scene(false);
        auto* o = scene.Add("Body", Vec3(0.0f, 10.0f, 0.0f));
        auto* body = o->AddComponent<Rigidbody>();
        body->SetUseGravity(c.gravity);
        body->SetVelocity(Vec3(0.0f, c.gravity ? 0.0f : 2.0f, 0.0f));
        // Set after the velocity, so the last row has an upward speed of 2 to lose and must still
        // stay at 10.
        body->SetKinematic(c.kinematic);
        scene.Seconds(1.0f, 0.02f);
        // Euler steps of 0.02 end about 0.5 * 9.81 * 0.02 = 0.098 away from the exact fall after
        // one second, just within 0.1.
        EXPECT_NEAR(o->transform().position().y, c.height_after_one_second, 0.1f)
            << c.gravity << c.kinematic;
    }
}

TEST(Rigidbody, KinematicBodiesHoldNoVelocityToReleaseLater) {
    TestScene scene(false);
    auto* o = scene.Add("Valuable", Vec3(0.0f, 5.0f, 0.0f));
    auto* body = o->AddComponent<Rigidbody>();
    body->SetVelocity(Vec3(0.0f, -8.0f, 0.0f));
    body->AddForce(Vec3(0.0f, -100.0f, 0.0f), ForceMode::Acceleration);
    // The acceleration above is still waiting for a step here, so the switch has to drop it as
    // well as the velocity.
    body->SetKinematic(true);
    body->SetVelocity(Vec3(1.0f, 0.0f, 0.0f));
    body->AddForce(Vec3(1.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
    EXPECT_EQ(body->velocity(), Vec3(0.0f));
    body->SetKinematic(false);
    // Without gravity, movement in the step could only come from speed or force left over from
    // before the release.
    body->SetUseGravity(false);
    scene.world().Step(0.02f);
    EXPECT_EQ(body->velocity(), Vec3(0.0f));
    EXPECT_EQ(o->transform().position(), Vec3(0.0f, 5.0f, 0.0f));
}

} // namespace
