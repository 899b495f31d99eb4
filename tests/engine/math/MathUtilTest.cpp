/*
 * Checks the scalar, vector, rotation and plane helpers against values worked out by hand. Angles
 * are in degrees, forward is +z and up is +y. Results are compared with a tolerance where rounding
 * enters, wider for angles read back from quaternions.
 */
#include "engine/math/MathUtil.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::math;

void ExpectVec(const Vec3& actual, const Vec3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(MathUtil, MoveTowardsNeverOvershoots) {
    struct Case {
        float current, target, step, expected;
    };
    // The second case has a step larger than the gap and must stop at 10; the last moves downward
    // and lands exactly on its target.
    const Case cases[] = {
        {0, 10, 3, 3}, {0, 10, 15, 10}, {10, 0, 3, 7}, {5, 5, 1, 5}, {0, -2, 2, -2},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MoveTowards(c.current, c.target, c.step), c.expected);
    }
    // The step is a length along the line, not per axis: the distance is 5, so 2.5 goes half way,
    // to (1.5, 2, 0).
    ExpectVec(MoveTowards(Vec3(0), Vec3(3, 4, 0), 2.5f), Vec3(1.5f, 2.0f, 0));
    ExpectVec(MoveTowards(Vec3(0), Vec3(3, 4, 0), 9.0f), Vec3(3, 4, 0));
}

TEST(MathUtil, SmoothDampApproachesWithoutOvershootAndKeepsVelocity) {
    float v = 0.0f, x = 0.0f;
    float previous = 0.0f;
    // 200 frames are about 3.3 s, some eleven smooth times, enough to settle. The velocity is
    // passed by reference and carried from call to call.
    for (int i = 0; i < 200; ++i) {
        x = SmoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
        EXPECT_LE(x, 10.0f);
        EXPECT_GE(x, previous);
        previous = x;
    }
    EXPECT_NEAR(x, 10.0f, 0.01f);
    // After one smooth time a critically damped spring has covered most of the way.
    float v2 = 0.0f, y = 0.0f;
    // 18 frames of 1/60 s make 0.3 s, exactly one smooth time.
    for (int i = 0; i < 18; ++i) {
        y = SmoothDamp(y, 1.0f, v2, 0.3f, 1.0f / 60.0f);
    }
    EXPECT_GT(y, 0.5f);
    EXPECT_LT(y, 0.8f);
    EXPECT_GT(v2, 0.0f);

    Vec3 vel(0.0f);
    const Vec3 p = SmoothDamp(Vec3(0), Vec3(0, 0, -5), vel, 0.0f, 0.02f);
    ExpectVec(p, Vec3(0, 0, -5)); // zero smooth time snaps
}

TEST(MathUtil, LerpAndSlerpClampTheirParameter) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    // Goes on past the end: 2 + 1.5 * (4 - 2) = 5.
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    const Quat a = Euler(0, 0, 0), b = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
    EXPECT_NEAR(EulerAngles(Slerp(a, b, 0.5f)).y, 45.0f, 1e-3f);
}

TEST(MathUtil, EulerAnglesRoundTripInZxyOrderReadBackIn0To360) {
    struct Case {
        Vec3 in, out;
    };
    // Angles come back within one positive turn: -90 reads as 270, and 735 as 735 - 720 = 15.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{0, 90, 0}, {0, 90, 0}},       {{0, -90, 0}, {0, 270, 0}},
        {{30, 0, 0}, {30, 0, 0}},   {{-30, 0, 0}, {330, 0, 0}},     {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, -45}, {0, 0, 315}}, {{0, 720 + 15, 0}, {0, 15, 0}}, {{45, 180, 0}, {45, 180, 0}},
    };
    for (const auto& c : cases) {
        ExpectVec(EulerAngles(Euler(c.in)), c.out, 2e-3f);
    }
    // Order: z first, then x, then y. Rolling 90 about z then yawing 90 about y
    // leaves the local x axis pointing down -z.
    ExpectVec(Euler(0, 90, 90) * kRight, Vec3(0, 1, 0));
    // The roll takes +x to +y and the pitch then takes +y to +z. In the opposite order the pitch
    // would leave +x alone and the result would be +y.
    ExpectVec(Euler(90, 0, 90) * kRight, Vec3(0, 0, 1));
}

TEST(MathUtil, LookRotationPointsZAlongForwardWithYUp) {
    struct Case {
        Vec3 forward;
    };
    // The last direction is almost straight down, where up and forward are nearly parallel and the
    // sideways axis is hardest to find.
    const Case cases[] = {{{0, 0, 1}}, {{0, 0, -1}}, {{1, 0, 0}}, {{1, 1, 1}}, {{0, -1, 0.001f}}};
    for (const auto& c : cases) {
        const Quat q = LookRotation(c.forward);
        ExpectVec(q * kForward, glm::normalize(c.forward));
        EXPECT_GE((q * kUp).y, -1e-4f); // up stays on the upper side
    }
    EXPECT_NEAR(EulerAngles(LookRotation({0, 0, -1})).y, 180.0f, 1e-3f);
    ExpectVec(LookRotation({0, 1, 0}) * kForward, Vec3(0, 1, 0)); // straight up still works
    // A zero vector has no direction, so the result keeps the default forward instead of turning
    // to NaN.
    ExpectVec(LookRotation(Vec3(0)) * kForward, kForward);
}

TEST(MathUtil, RotateTowardsStepsByAtMostTheAngle) {
    const Quat from = Euler(0, 0, 0), to = Euler(0, 90, 0);
    EXPECT_NEAR(EulerAngles(RotateTowards(from, to, 30.0f)).y, 30.0f, 1e-2f);
    // The gap is 90 degrees, so a step of 120 stops at the target.
    EXPECT_NEAR(Angle(RotateTowards(from, to, 120.0f), to), 0.0f, 1e-2f);
    EXPECT_NEAR(Angle(RotateTowards(from, to, 0.0f), from), 0.0f, 1e-2f);
}

TEST(MathUtil, PlaneRaycastGivesDistanceAlongTheRay) {
    struct Case {
        Vec3 origin, direction;
        bool hit;
        float enter;
    };
    const Plane ground = Plane::FromNormalAndPoint(kUp, Vec3(0, 0, 0));
    // The slanted ray drops 10 while moving 10 sideways, so its distance is 10 * sqrt(2) = 14.142.
    // A plane behind is a miss, yet its negative distance is still reported.
    const Case cases[] = {
        {{0, 10, 0}, {0, -1, 0}, true, 10.0f},
        {{0, 10, 0}, glm::normalize(Vec3(0, -1, 1)), true, 14.142136f},
        {{0, 10, 0}, {0, 1, 0}, false, -10.0f}, // plane behind the ray
        {{0, 10, 0}, {1, 0, 0}, false, 0.0f},   // parallel
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so the 0 of the parallel case must have been written
        // by Raycast.
        float enter = -1.0f;
        EXPECT_EQ(ground.Raycast(Ray{c.origin, c.direction}, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-3f);
    }
    float enter = 0.0f;
    const Plane raised = Plane::FromNormalAndPoint(kUp, Vec3(0, 2, 0));
    ASSERT_TRUE(raised.Raycast(Ray{{0, 10, 0}, {0, -1, 0}}, enter));
    // The plane at height 2 is 8 away from 10, and going 8 down the ray must land on it.
    ExpectVec(Ray{{0, 10, 0}, {0, -1, 0}}.GetPoint(enter), Vec3(0, 2, 0));
}

} // namespace
